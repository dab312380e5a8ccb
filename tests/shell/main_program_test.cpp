#include "shell/main_program.hpp"

#include <string>

#include <gtest/gtest.h>

#include "platform/math/math_functions.hpp"
#include "platform/window/process.hpp"
#include "shell/math_error_hook.hpp"
#include "tests/support/fresh_run_state.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

// Result files out of range without data points: the program ends after
// start-up and before the first drawing, with the hook already in place.
TEST(MainProgram, RangeCheckEndsItBeforeTheFirstDrawing) {
    test_support::FreshRunState run_state;  // also takes back the hook that the program installs
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    test_support::write_file("GRAFIC3.DAT", "0.1000000E+27 0.1000000E+01  <--   1 (X,Y)\r\n");

    try {
        shell::main_program();
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 0);
    }
    EXPECT_EQ(backend.exit_status(), 0);
    EXPECT_EQ(platform::math::installed_math_error_hook(), &shell::math_error_hook);
    EXPECT_EQ(backend.count("dlgmodal"), 0u);
    EXPECT_EQ(backend.count("messageboxqq"), 1u);
    // Start-up was complete: the frame laid out, the menus built.
    EXPECT_EQ(backend.count("setwsizeqq"), 2u);
    EXPECT_EQ(backend.menus().size(), 3u);
}

}  // namespace
