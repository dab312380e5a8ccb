#pragma once

// The process start-up's way into the window layer, free of Qt headers:
// builds the frame and the program's child window, starts the program
// thread running main_program once, runs the event loop on the calling
// thread (the window thread) and answers the program's exit status.

namespace platform::qt {

int run_application(int argc, char** argv, void (*main_program)());

}  // namespace platform::qt
