#include <QAction>
#include <QMenuBar>
#include <chrono>
#include <thread>

#include "platform/window/menus.hpp"
#include "platform/window/process.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

using QtProgramEndTest = QtLayerTest;

// The window thread stops serving (the frame closed) while a call of the
// program waits for it: the call is withdrawn and the program ends with 0.
TEST_F(QtProgramEndTest, CallStillWaitingForTheWindowThreadIsWithdrawnWhenTheProgramEnds) {
    layer_.set_exit_mode(ExitWithoutAsking);
    int status = -1;
    std::thread program([&] {
        try {
            modifymenustringqq(1, 0, "&Arquivo");
        } catch (const ProgramExit& exit) {
            status = exit.status;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    layer_.end_program(0);
    program.join();
    EXPECT_EQ(status, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(layer_.frame().menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
}

TEST_F(QtProgramEndTest, FirstStatusGivenIsTheProgramsExitStatus) {
    std::thread program([&] { layer_.run_program([] { exit_program(4); }); });
    program.join();
    layer_.end_program(0);
    EXPECT_EQ(layer_.exit_status(), 4);
}

}  // namespace
}  // namespace platform::qt::testing
