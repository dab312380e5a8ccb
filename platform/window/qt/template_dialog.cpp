/*
 * Builds a Qt dialog from a record's template, runs it and stores the user's input in the record.
 * Controls, states and widgets are matched by index, so the three must keep the same order and the
 * record needs a state for each control. A push button ends the dialog with its id, which becomes
 * the answer. Input is read back after the dialog closes whatever the answer, so a cancelled
 * dialog updates the record too.
 */
#include "platform/window/qt/template_dialog.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <vector>

#include "platform/window/dialogs.hpp"
#include "platform/window/qt/dialog_frame.hpp"
#include "platform/window/qt/text_conversion.hpp"

namespace platform::qt {

namespace {

// The base units of a dialog font, in pixels.
struct DialogUnits {
    int base_x;
    int base_y;

    static DialogUnits of(const QFont& font) {
        const QFontMetrics metrics(font);
        const int alphabet =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // The width of 52 letters divided by 26 is twice their average; adding 1 before halving
        // rounds it. 390 pixels give 15, then 16 / 2 = 8.
        return {(alphabet / 26 + 1) / 2, metrics.height()};
    }

    // value * base / divisor, rounded to the nearest pixel.
    static int scale(int value, int base, int divisor) { return (value * base * 2 + divisor) / (divisor * 2); }

    // With a base_x of 7, a width of 50 units is 87.5 pixels and becomes (50 * 7 * 2 + 4) / 8 =
    // 88.
    QRect rect(const ControlTemplate& control) const {
        return {scale(control.x, base_x, 4), scale(control.y, base_y, 8), scale(control.width, base_x, 4),
                scale(control.height, base_y, 8)};
    }
    QSize size(int width, int height) const { return {scale(width, base_x, 4), scale(height, base_y, 8)}; }
};

QString control_name(int id) { return QStringLiteral("control_%1").arg(id); }

QWidget* make_control(const ControlTemplate& control, const ControlState& state, QDialog& dialog) {
    const QString text = from_windows1252(state.text);
    switch (control.kind) {
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, &dialog);
            box->setChecked(state.checked);
            return box;
        }
        case ControlKind::EditBox:
            return new QLineEdit(text, &dialog);
        case ControlKind::PushButton: {
            auto* button = new QPushButton(text, &dialog);
            // Enter presses the default button.
            button->setDefault(control.id == IdOk);
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, id = control.id] { dialog.done(id); });
            return button;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, &dialog);
        case ControlKind::Label:
            return new QLabel(text, &dialog);
        case ControlKind::Icon: {
            auto* icon = new QLabel(&dialog);
            icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            icon->setAlignment(Qt::AlignCenter);
            // The text is not displayed but kept as the object name, which run_template_dialog
            // replaces when the control has an id.
            icon->setObjectName(text);
            return icon;
        }
    }
    // Reached for a kind without a case; the caller uses the widget untested, so a new kind needs
    // its case above.
    return nullptr;
}

void show_icon(QLabel& icon, QStyle& style) {
    // Four pixels less than the shorter side, but at least 1: a 32 by 20 control gets an icon of
    // 16.
    const int side = std::max(1, std::min(icon.width(), icon.height()) - 4);
    icon.setPixmap(style.standardIcon(QStyle::SP_DesktopIcon).pixmap(side, side));
}

// Other kinds keep their state. The casts rely on make_control having created the matching class
// for the kind.
void read_back(const ControlTemplate& control, QWidget& widget, ControlState& state) {
    if (control.kind == ControlKind::EditBox) {
        state.text = to_windows1252(static_cast<QLineEdit&>(widget).text());
    } else if (control.kind == ControlKind::CheckBox) {
        state.checked = static_cast<QCheckBox&>(widget).isChecked();
    }
}

}  // namespace

int run_template_dialog(Dialog& record, QWidget& owner) {
    const DialogTemplate& resource = *record.dialog_template;
    QDialog dialog(&owner, TemplateDialogFrame);
    dialog.setWindowTitle(from_windows1252(resource.caption));
    dialog.setWindowModality(Qt::ApplicationModal);
    const QFont font(from_windows1252(resource.font_face), resource.font_points);
    dialog.setFont(font);
    const DialogUnits units = DialogUnits::of(font);
    dialog.setFixedSize(units.size(resource.width, resource.height));

    // The dialog owns the widgets, so these pointers stay valid until it is destroyed on return.
    std::vector<QWidget*> widgets;
    for (std::size_t index = 0; index < resource.controls.size(); ++index) {
        const ControlTemplate& control = resource.controls[index];
        const ControlState& state = record.states[index];
        QWidget* widget = make_control(control, state, dialog);
        widget->setGeometry(units.rect(control));
        widget->setEnabled(state.enabled);
        if (control.id != NoControlId) widget->setObjectName(control_name(control.id));
        // Puts the box behind its siblings, so it does not cover the controls placed inside it.
        if (control.kind == ControlKind::GroupBox) widget->lower();
        // The icon is sized from the widget, so its geometry must already be set.
        if (control.kind == ControlKind::Icon) show_icon(static_cast<QLabel&>(*widget), *dialog.style());
        widgets.push_back(widget);
    }

    const int result = dialog.exec();
    // Escape and closing the dialog give Rejected, which is 0; a button with id 0 would also be
    // answered as Cancel.
    const int answer = result == QDialog::Rejected ? IdCancel : result;
    for (std::size_t index = 0; index < resource.controls.size(); ++index) {
        read_back(resource.controls[index], *widgets[index], record.states[index]);
    }
    return answer;
}

}  // namespace platform::qt
