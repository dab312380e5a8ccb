#pragma once

// The status with which a statement ends the program.

#include <gtest/gtest.h>

#include "platform/window/process.hpp"

namespace test_support {

// Runs the statement, which must end the program, and answers the status.
template <typename Statement>
int exit_status_of(Statement statement) {
    try {
        statement();
    } catch (const platform::ProgramExit& exit) {
        return exit.status;
    }
    ADD_FAILURE() << "the program did not end";
    return -100;
}

}  // namespace test_support
