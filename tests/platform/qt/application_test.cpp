/*
 * Runs small complete programs inside the Qt application and checks the exit status that comes
 * back. Each program is a lambda without captures, so it can be passed as the plain function that
 * run expects. Anything a user would do is handed to qApp, which performs it from its event loop
 * while the program is busy or waiting.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include <gtest/gtest.h>

#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"
#include "platform/window/process.hpp"
#include "platform/window/qt/application.hpp"

namespace {

int run(void (*main_program)()) {
    // A writable array, because argv holds pointers to char that may be changed; the null pointer
    // ends the list.
    char name[] = "platform_qt_tests";
    char* argv[] = {name, nullptr};
    return platform::qt::run_application(1, argv, main_program);
}

// The user chooses the exit item of the default file menu a moment later.
void user_chooses_exit_soon() {
    // The timer is started from qApp's own thread, since a single shot never fires in a thread
    // without an event loop.
    QMetaObject::invokeMethod(qApp, [] {
        QTimer::singleShot(100, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // Picks the third entry of the first menu by position, separators counted, so a
                // change in the menu's order changes what is triggered here.
                if (auto* bar = widget->findChild<QMenuBar*>()) bar->actions().at(0)->menu()->actions().at(2)->trigger();
            }
        });
    });
}

TEST(QtApplicationTest, ProgramEndGivesItsExitStatus) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(run([] {
                  platform::setexitqq(2);
                  platform::moveto(1, 1);
                  platform::lineto(20, 20);
                  platform::exit_program(0);
              }),
              0);
    // A frame that stayed open or waited for an answer would go past this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(QtApplicationTest, ExitStatusIsTheOneGivenToExitProgram) {
    EXPECT_EQ(run([] {
                  platform::setexitqq(2);
                  platform::exit_program(3);
              }),
              3);
}

// With the exit mode left as it starts, the frame asks before it closes.
TEST(QtApplicationTest, WithoutExitModeTheUserIsAskedBeforeTheFrameCloses) {
    EXPECT_EQ(run([] {
                  QMetaObject::invokeMethod(qApp, [] {
                      // The question appears only after exit_program has been called, so the timer
                      // looks for it every 10 ms and does nothing until it is there.
                      auto* poll = new QTimer(qApp);
                      QObject::connect(poll, &QTimer::timeout, poll, [poll] {
                          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                          if (box == nullptr) return;
                          // Stopped before the click, so that no later timeout presses the button
                          // again.
                          poll->stop();
                          box->button(QMessageBox::Yes)->click();
                      });
                      poll->start(10);
                  });
                  platform::exit_program(5);
              }),
              5);
}

TEST(QtApplicationTest, ExitCommandEndsASleepingProgramWithStatus0) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(run([] {
                  user_chooses_exit_soon();
                  // The program never ends by itself and each sleep lasts a minute, so finishing
                  // within 5 seconds shows that the exit command broke into a sleep.
                  for (;;) platform::sleepqq(60000);
              }),
              0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(QtApplicationTest, ExitCommandEndsAPausedProgramWithStatus0) {
    EXPECT_EQ(run([] {
                  platform::clickmenuqq(platform::winstate);
                  user_chooses_exit_soon();
                  // Drawing calls without end, so the program can finish only through the exit
                  // command.
                  for (;;) platform::moveto(0, 0);
              }),
              0);
}

}  // namespace
