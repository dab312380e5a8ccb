/*
 * Checks that a paused program stops inside its next call into the layer and goes on after
 * resuming. The State command works as a toggle, so each test performs it twice: once to pause the
 * program thread, once to let it go before the join.
 */
#include <QTest>
#include <atomic>
#include <thread>

#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"
#include "platform/window/process.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

using QtPauseTest = QtLayerTest;

TEST_F(QtPauseTest, PausedProgramWaitsAtItsNextCallUntilResumed) {
    layer_.perform(PredefinedCommand::State);
    ASSERT_TRUE(layer_.gate().paused());
    std::atomic<bool> moved{false};
    std::thread program([&] {
        moveto(5, 5);
        moved = true;
    });
    // Running out the 300 ms is the expected result here; moveto is held, so moved stays false.
    EXPECT_FALSE(pump_until([&] { return moved.load(); }, 300)) << "the paused program's call went through";
    layer_.perform(PredefinedCommand::State);
    const bool released = pump_until([&] { return moved.load(); });
    program.join();
    EXPECT_TRUE(released);
}

TEST_F(QtPauseTest, PauseHoldsASleepingProgramAfterItsSleep) {
    std::atomic<int> turns{0};
    std::atomic<bool> stop{false};
    std::thread program([&] {
        while (!stop) {
            sleepqq(10);
            ++turns;
        }
    });
    // Waits for three turns, so that the pause meets a loop known to be running.
    ASSERT_TRUE(pump_until([&] { return turns > 2; }));
    layer_.perform(PredefinedCommand::State);
    QTest::qWait(50);
    const int paused_at = turns;
    QTest::qWait(200);
    // One more turn is allowed, for a sleep that was just ending when the count was read.
    EXPECT_LE(turns, paused_at + 1);
    // Set before resuming, so that the released thread finds it at its next loop test; without it
    // the join would never return.
    stop = true;
    layer_.perform(PredefinedCommand::State);
    program.join();
}

}  // namespace
}  // namespace platform::qt::testing
