#pragma once

// The state that the system keeps for a whole run, as a run starts, for the
// lifetime of the object, and given back the same way when it ends. This is
// the one list of what a run holds; a library that keeps run state offers
// its reset in its own testing/ target, and the list calls it here. So a
// test finds no trace of the tests before it in the same process and leaves
// none.
//     test_support::FreshRunState run_state;  // first, so that it ends last
// Header only, for the test programs that link the target fresh_run_state;
// the current directory and the window backend have their own helpers
// (TempDirectory, InstalledRecordingBackend).

#include <gtest/gtest.h>

#include "curves/testing/run_state.hpp"
#include "graph/testing/run_state.hpp"
#include "platform/files/testing/run_state.hpp"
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
        // The record the shell and the graph window share, everything the
        // graph window keeps between its calls, and the pairs the range
        // check after a rebuild last read.
        graph::testing::reset_graph_run_state();
        // The curve builder's kept fields, its model routine's compiled
        // user's formula and the engine's tables.
        curves::testing::reset_curves_run_state();
        // The math-error hook slot.
        platform::math::install_math_error_hook(nullptr);
        // The start directory that the files layer remembers with its text.
        platform::testing::reset_files_run_state();
    }
};

// A test with the run's state fresh, named run_state.
class FreshRunTest : public ::testing::Test {
protected:
    FreshRunState run_state;
};

}  // namespace test_support
