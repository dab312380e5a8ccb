/*
 * Translates the type's bits into Qt buttons and an icon, runs the box, and turns the pressed
 * button back into its number. One list of button and number pairs serves both directions, so a
 * button on show has its answer at hand. Bits above the low eight have no effect.
 */
#include "platform/window/qt/message_box.hpp"

#include <QMessageBox>
#include <vector>

#include "platform/window/qt/dialog_frame.hpp"

namespace platform::qt {

namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

constexpr ButtonAnswer Ok{QMessageBox::Ok, 1};
constexpr ButtonAnswer Cancel{QMessageBox::Cancel, 2};
constexpr ButtonAnswer Abort{QMessageBox::Abort, 3};
constexpr ButtonAnswer Retry{QMessageBox::Retry, 4};
constexpr ButtonAnswer Ignore{QMessageBox::Ignore, 5};
constexpr ButtonAnswer Yes{QMessageBox::Yes, 6};
constexpr ButtonAnswer No{QMessageBox::No, 7};

// The order matters: the first entry becomes the default button and the answer when no listed
// button matches. Values without a case, such as 6, give OK alone.
std::vector<ButtonAnswer> buttons_of(int type) {
    switch (type & 0x0F) {
        case 1: return {Ok, Cancel};
        case 2: return {Abort, Retry, Ignore};
        case 3: return {Yes, No, Cancel};
        case 4: return {Yes, No};
        case 5: return {Retry, Cancel};
        default: return {Ok};
    }
}

QMessageBox::Icon icon_of(int type) {
    // The bits are compared in place, not shifted: type 52 is 0x34, a warning icon from 0x30 with
    // Yes and No from 4.
    switch (type & 0xF0) {
        case 0x10: return QMessageBox::Critical;
        case 0x20: return QMessageBox::Question;
        case 0x30: return QMessageBox::Warning;
        case 0x40: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int show_message_box(QWidget& owner, const QString& message, const QString& caption, int type) {
    const std::vector<ButtonAnswer> answers = buttons_of(type);
    QMessageBox::StandardButtons buttons;
    // Merges the buttons into one set of flags, which loses their order; the vector keeps it for
    // the default below.
    for (const ButtonAnswer& answer : answers) buttons |= answer.button;
    QMessageBox box(icon_of(type), caption, message, buttons, &owner);
    box.setWindowModality(Qt::ApplicationModal);
    // After the modality, which gives a message box Qt's default frame again.
    box.setWindowFlags(StandardDialogFrame);
    box.setDefaultButton(answers.front().button);
    // exec runs its own event loop and returns only once the box is closed.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonAnswer& answer : answers) {
        if (answer.button == pressed) return answer.answer;
    }
    // Closed without a button (Escape on a box without Cancel): its first.
    return answers.front().answer;
}

}  // namespace platform::qt
