/*
 * Checks the frame window's size, maximising, status bar and tiling by issuing calls from a
 * program thread and then reading the Qt widgets. The fixture shows the frame before each test,
 * and from_program_thread returns once its batch of calls has ended, so the widgets are read on
 * the window thread with no call still running.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <thread>

#include "platform/window/frame.hpp"
#include "platform/window/menus.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

class QtFrameTest : public QtLayerTest {
protected:
    void SetUp() override {
        layer_.frame().show();
        ASSERT_TRUE(pump_until([&] { return layer_.frame().isVisible(); }));
    }

    // Runs the calls on a program thread while the window thread serves them.
    void from_program_thread(const std::function<void()>& calls) {
        std::atomic<bool> done{false};
        std::thread program([&] {
            calls();
            done = true;
        });
        // Pumping has to come before the join: joining first would block the thread that serves
        // the calls.
        const bool finished = pump_until([&] { return done.load(); });
        program.join();
        ASSERT_TRUE(finished);
    }
};

TEST_F(QtFrameTest, FrameSizeComesFromTheScreensAvailableGeometryAndIsApplied) {
    QwInfo largest;
    QwInfo current;
    from_program_thread([&] {
        // A failing ASSERT in here leaves only this lambda; done is still set afterwards and the
        // pump can end.
        ASSERT_EQ(getwsizeqq(platform::FrameWindow, SizeMax, largest), 0);
        QwInfo placed = largest;
        placed.type = WindowPlace;
        // The cast drops the fraction: a width of 1920 gives 1881.6 and so 1881. The expectations
        // below use the same float factors and truncation, which lets them demand equality.
        placed.width = static_cast<std::int16_t>(largest.width * 0.98f);
        placed.height = static_cast<std::int16_t>(largest.height * 0.89f);
        ASSERT_EQ(setwsizeqq(platform::FrameWindow, placed), 0);
        ASSERT_EQ(getwsizeqq(platform::FrameWindow, SizeCurrent, current), 0);
    });
    const QRect available = layer_.frame().screen()->availableGeometry();
    EXPECT_EQ(QRect(largest.x, largest.y, largest.width, largest.height), available);
    EXPECT_EQ(current.width, static_cast<int>(available.width() * 0.98f));
    EXPECT_EQ(current.height, static_cast<int>(available.height() * 0.89f));
    EXPECT_EQ(current.type, WindowPlace);

    from_program_thread([] {
        QwInfo maximise;
        maximise.type = WindowMaximise;
        setwsizeqq(platform::FrameWindow, maximise);
    });
    EXPECT_TRUE(layer_.frame().isMaximized());
}

TEST_F(QtFrameTest, ClickMenuTogglesTheStatusBarAndTilesTheChildWindow) {
    EXPECT_TRUE(layer_.frame().statusBar()->isVisible()) << "the status bar is shown by default";
    from_program_thread([] {
        clickmenuqq(PredefinedCommand::StatusBar);
        clickmenuqq(PredefinedCommand::Tile);
    });
    EXPECT_FALSE(layer_.frame().statusBar()->isVisible());
    // The viewport's rect() starts at (0, 0), so equality means that the child sits in its corner
    // and fills it.
    EXPECT_EQ(layer_.frame().child_window().geometry(), layer_.frame().mdi_area().viewport()->rect());
}

}  // namespace
}  // namespace platform::qt::testing
