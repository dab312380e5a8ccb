// The process entry: the window layer builds the frame, runs the program's
// main_program on the program thread and the event loop here, and answers
// the program's exit status.

#include "platform/window/qt/application.hpp"
#include "shell/main_program.hpp"

int main(int argc, char** argv) { return platform::qt::run_application(argc, argv, shell::main_program); }
