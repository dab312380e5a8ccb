#include "platform/window/qt/application.hpp"

#include <QApplication>
#include <thread>

#include "platform/window/qt/window_layer.hpp"

namespace platform::qt {

int run_application(int argc, char** argv, void (*main_program)()) {
    QApplication application(argc, argv);
    WindowLayer layer;
    layer.frame().show();
    std::thread program([&layer, main_program] { layer.run_program(main_program); });
    application.exec();
    // The frame is gone: a program still running ends at its next platform
    // call, or at once if it is waiting in one.
    layer.end_program(0);
    program.join();
    return layer.exit_status();
}

}  // namespace platform::qt
