#pragma once

// The state that the system keeps for a whole run, as a run starts, for the
// lifetime of the object, and given back the same way when it ends: the
// record that the shell and the graph window share, everything the graph
// window keeps between its calls, the curve builder's kept fields and its
// model routine's compiled formula with the engine's tables, and the
// math-error hook slot. So a test finds no trace of the tests before it in
// the same process and leaves none.
//     test_support::FreshRunState run_state;  // first, so that it ends last
// Header only, for the test programs that link the graph window; the current
// directory and the window backend have their own helpers (TempDirectory,
// InstalledRecordingBackend).

#include <memory>

#include <gtest/gtest.h>

#include "curves/curve_builder.hpp"
#include "graph/graph_state.hpp"
#include "graph/window_state.hpp"
#include "platform/math/math_functions.hpp"

namespace test_support {

class FreshRunState {
public:
    FreshRunState() { start_run(); }
    ~FreshRunState() { start_run(); }
    FreshRunState(const FreshRunState&) = delete;
    FreshRunState& operator=(const FreshRunState&) = delete;

private:
    static void start_run() {
        // The shared record holds atomics, which cannot be assigned: it is
        // made again in its place, so that every member takes its start value.
        std::destroy_at(&graph::window_state);
        std::construct_at(&graph::window_state);
        graph::graph_state() = graph::GraphState{};
        curves::reset_for_new_run();
        platform::math::install_math_error_hook(nullptr);
    }
};

// A test with the run's state fresh, named run_state.
class FreshRunTest : public ::testing::Test {
protected:
    FreshRunState run_state;
};

}  // namespace test_support
