#include "platform/window/qt/application.hpp"

#include <QApplication>
#include <QLocale>
#include <thread>

#include "platform/window/qt/qt_translations.hpp"
#include "platform/window/qt/window_layer.hpp"

namespace platform::qt {

int run_application(int argc, char** argv, void (*main_program)()) {
    // QApplication also sets the C library's locale from the environment;
    // nothing the system converts depends on it.
    QApplication application(argc, argv);
    install_qt_translations(application, QLocale::system());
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
