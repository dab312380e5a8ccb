/*
 * Runs a template dialog from a second thread while the test's own thread pumps events and plays
 * the user. ProgramSide fills the record, waits in dlgmodal and reads the controls back; the
 * callback given to when_modal_shown finds the widgets by control id, then types and clicks. The
 * callback is registered before the program thread starts, and pumping comes before the join,
 * because the dialog needs the pumping thread to be answered.
 */
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <atomic>
#include <thread>

#include "platform/text/windows1252.hpp"
#include "platform/window/dialogs.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

// Part of the extrapolation dialog, with a check box added.
DialogTemplate extrapolation_template() {
    // A control lists kind, id, text, x, y, width and height in dialog units, on a dialog of 267
    // by 118 units.
    return {106,
            cp1252("Korvane - Graph 2D (Extrapolação)"),
            267,
            118,
            "MS Sans Serif",
            8,
            {{ControlKind::EditBox, 1000, "", 48, 18, 80, 12},
             {ControlKind::EditBox, 1001, "", 48, 37, 80, 12},
             {ControlKind::CheckBox, 1006, cp1252("&Linhas: cores diferentes"), 41, 76, 96, 10},
             {ControlKind::PushButton, IdOk, "&OK", 194, 92, 50, 14},
             {ControlKind::PushButton, IdCancel, "&Cancelar", 25, 92, 50, 14},
             {ControlKind::GroupBox, NoControlId, cp1252("Extrapolação"), 7, 3, 253, 108},
             {ControlKind::Label, NoControlId, "antigo", 25, 20, 20, 8},
             {ControlKind::Icon, NoControlId, "CHILDICON", 120, 83, 20, 20}}};
}

// Finds the widget by object name and by type: id 1001 is looked up as "control_1001", and a
// widget of another class under that name counts as missing.
template <typename Widget>
Widget& control(QWidget& dialog, int id) {
    auto* found = dialog.findChild<Widget*>(QStringLiteral("control_%1").arg(id));
    if (found == nullptr) throw std::runtime_error("no such control");
    return *found;
}

// The program thread's side: fills the record, runs the dialog, reads back.
struct ProgramSide {
    DialogTemplate resource = extrapolation_template();
    Dialog dialog;
    // Set last in run(), so a thread that reads true also sees the answer, text and check state
    // written before it.
    std::atomic<bool> answered{false};
    int answer = 0;
    std::array<char, 20> new_start{};
    bool colours = false;

    void run() {
        dlginit(resource, dialog);
        dlgsetchar(dialog, 1000, " X i =   1.000000");
        dlgsetlog(dialog, 1000, false, DialogProperty::Enable);
        dlgsetchar(dialog, 1001, "0.5");
        dlgsetlog(dialog, 1006, false);
        answer = dlgmodal(dialog);
        dlggetchar(dialog, 1001, new_start);
        dlggetlog(dialog, 1006, colours);
        answered = true;
    }
};

using QtDialogTest = QtLayerTest;

TEST_F(QtDialogTest, TemplateDialogIsAnsweredByTypingAndClickingWhileTheProgramWaits) {
    ProgramSide program;
    bool checked_on_screen = false;
    when_modal_shown([&](QWidget& shown) {
        auto& dialog = dynamic_cast<QDialog&>(shown);
        EXPECT_FALSE(program.answered) << "the program thread went on while its dialog was shown";
        EXPECT_EQ(dialog.parentWidget(), &layer_.frame());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korvane - Graph 2D (Extrapolação)"));
        EXPECT_FALSE(control<QLineEdit>(dialog, 1000).isEnabled());
        EXPECT_EQ(control<QLineEdit>(dialog, 1000).text(), QStringLiteral(" X i =   1.000000"));
        EXPECT_EQ(control<QCheckBox>(dialog, 1006).text(), QStringLiteral("&Linhas: cores diferentes"));
        EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("Extrapolação"));
        // Dialog units scale with the dialog's own proportions.
        const QRect ok = control<QPushButton>(dialog, IdOk).geometry();
        // The size in pixels is not fixed, so ratios are compared: about 0.727 across and 0.780
        // down, with 0.01 left for rounding to whole pixels.
        EXPECT_NEAR(double(ok.x()) / dialog.width(), 194.0 / 267.0, 0.01);
        EXPECT_NEAR(double(ok.y()) / dialog.height(), 92.0 / 118.0, 0.01);

        QLineEdit& start = control<QLineEdit>(dialog, 1001);
        start.setFocus();
        // The box opens with "0.5"; selecting it all makes the first key replace it instead of
        // adding to it.
        start.selectAll();
        QTest::keyClicks(&start, QStringLiteral("-2,5"));
        QTest::sendKeyEvent(QTest::Click, &start, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        QTest::mouseClick(&control<QCheckBox>(dialog, 1006), Qt::LeftButton);
        // Copied before OK is clicked, since that click ends the dialog.
        checked_on_screen = control<QCheckBox>(dialog, 1006).isChecked();
        QTest::mouseClick(&control<QPushButton>(dialog, IdOk), Qt::LeftButton);
    });
    std::thread thread([&] { program.run(); });
    const bool answered = pump_until([&] { return program.answered.load(); });
    // The join precedes the assertion because a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable terminates the process.
    thread.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(checked_on_screen);
    EXPECT_EQ(program.answer, IdOk);
    // Five typed characters, the accented one a single byte in Windows-1252, and 15 blanks that
    // fill the 20-character buffer.
    EXPECT_EQ(std::string(program.new_start.data(), program.new_start.size()), cp1252("-2,5é               "));
    EXPECT_TRUE(program.colours);
}

struct CancelCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture and get the dialog as
    // an argument.
    void (*act)(QDialog&);
};

class QtDialogCancelTest : public QtLayerTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(QtDialogCancelTest, CancelEndsTheDialogWithId2) {
    ProgramSide program;
    when_modal_shown([](QWidget& shown) {
        auto& dialog = dynamic_cast<QDialog&>(shown);
        QTest::keyClicks(&control<QLineEdit>(dialog, 1001), QStringLiteral("7"));
        GetParam().act(dialog);
    });
    std::thread thread([&] { program.run(); });
    const bool answered = pump_until([&] { return program.answered.load(); });
    thread.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(program.answer, IdCancel);
}

// The case name becomes the suffix of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, QtDialogCancelTest,
    ::testing::Values(CancelCase{"button",
                                 [](QDialog& dialog) {
                                     QTest::mouseClick(&control<QPushButton>(dialog, IdCancel), Qt::LeftButton);
                                 }},
                      CancelCase{"escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::qt::testing
