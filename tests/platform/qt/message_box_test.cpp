/*
 * Shows message boxes through the Qt layer and answers them with mouse clicks. A poll timer armed
 * beforehand does the checking and clicking from inside the box's own event loop, because the call
 * that opens the box returns only once the box has ended. The first test calls from a second
 * thread while this one runs the events; the second calls from the window thread itself.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <thread>

#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

using QtMessageBoxTest = QtLayerTest;

TEST_F(QtMessageBoxTest, BoxBlocksTheProgramThreadUntilOk) {
    std::atomic<bool> returned{false};
    // Needs no atomic: the program thread writes it, and it is read after join.
    int answer = 0;
    bool still_waiting_when_shown = false;
    when_modal_shown([&](QWidget& shown) {
        auto& box = dynamic_cast<QMessageBox&>(shown);
        still_waiting_when_shown = !returned;
        EXPECT_EQ(box.parentWidget(), &layer_.frame());
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Atenção"));
        EXPECT_EQ(box.text(), QStringLiteral("O número de pontos deve ser MAIOR ou IGUAL a 41 ! "));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        ASSERT_EQ(box.buttons().size(), 1);
        // The box is still there a while later: nothing but OK ends it.
        QTest::qWait(150);
        EXPECT_FALSE(returned);
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    std::thread program([&] {
        answer = messageboxqq(cp1252("O número de pontos deve ser MAIOR ou IGUAL a 41 ! "), cp1252("Atenção"),
                              MessageBoxExclamationOk);
        returned = true;
    });
    // Events must run before the join: this thread serves the box, and blocked in join it could
    // neither show it nor click OK.
    const bool done = pump_until([&] { return returned.load(); });
    program.join();
    ASSERT_TRUE(done);
    EXPECT_TRUE(still_waiting_when_shown);
    EXPECT_EQ(answer, 1);
}

TEST_F(QtMessageBoxTest, TypeChoosesButtonsAndTheAnswerNamesThePressedOne) {
    when_modal_shown([](QWidget& shown) {
        auto& box = dynamic_cast<QMessageBox&>(shown);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.buttons().size(), 2);
        QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
    });
    // 0x20 | 4 brings the question icon and two buttons here, and pressing No answers 7.
    EXPECT_EQ(messageboxqq("Close?", "Question", 0x20 | 4), 7);
}

}  // namespace
}  // namespace platform::qt::testing
