#pragma once

// Cases that could block for ever, run where they cannot hold up the tests.

#include <chrono>
#include <functional>

namespace test_support {

// Runs the body in a child process that ends within the limit whatever the
// body does. The body's assertions count in the child, which reports them
// as gtest does; the test fails when the child failed, was ended by a
// signal, or did not end in time.
void expect_in_child_within(std::chrono::seconds limit, const std::function<void()>& body);

}  // namespace test_support
