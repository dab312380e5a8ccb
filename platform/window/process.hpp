#pragma once

// Process services: pausing the program thread and ending the program.

#include <cstdint>

namespace platform {

// Thrown by exit_program to unwind the program thread to its entry, which
// hands the status to the window thread. Only thread entries (and tests)
// catch it.
struct ProgramExit {
    int status;
};

// SLEEPQQ: the calling thread waits the given number of milliseconds.
void sleepqq(std::uint32_t milliseconds);

// Ends the program: closes every open file, tells the backend, then unwinds
// the calling thread with ProgramExit.
[[noreturn]] void exit_program(int status);

// Something that must be closed when the program ends (open files).
class CloseOnExit {
public:
    virtual void close_on_exit() noexcept = 0;

protected:
    ~CloseOnExit() = default;
};

// The registry that exit_program closes. Files register while open.
void register_close_on_exit(CloseOnExit& item);
void unregister_close_on_exit(CloseOnExit& item);
void close_all_registered() noexcept;

}  // namespace platform
