#pragma once

// Dialogs built from resource templates that the system holds in its own
// code: a caption, a size and controls placed in dialog units. A Dialog is
// the record that DLGINIT fills from a template and that the DLG operations
// read and change; DLGMODAL hands it to the backend, which shows it, lets the
// user change texts and check boxes, and writes what the user left back into
// the record.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ControlKind {
    CheckBox,    // automatic check box
    EditBox,     // single line, border, scrolls horizontally
    PushButton,  // ends the dialog with its id
    GroupBox,
    Label,
    Icon,        // an icon with a sunken border; text is the icon's name
};

inline constexpr int NoControlId = -1;
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

struct ControlTemplate {
    ControlKind kind;
    int id;            // NoControlId for labels, group boxes and icons
    std::string text;  // Windows-1252
    int x, y, width, height;  // dialog units
};

struct DialogTemplate {
    int resource_id;
    std::string caption;  // Windows-1252
    int width, height;    // dialog units
    std::string font_face;  // "MS Sans Serif"
    int font_points;        // 8
    std::vector<ControlTemplate> controls;
};

struct ControlState {
    std::string text;  // Windows-1252, no padding
    bool checked = false;
    bool enabled = true;
};

// Which property DLGSETLOG sets: the checked state, or whether the control
// can be used.
enum class DialogProperty { State, Enable };

class Dialog {
public:
    const DialogTemplate* dialog_template = nullptr;
    std::vector<ControlState> states;  // one per control of the template
    bool running = false;              // between DLGMODAL's start and its end

    // The state of the control with this id, nullptr when there is none.
    ControlState* state_of(int control_id);
};

// DLGINIT: load the template into the record; true on success.
bool dlginit(const DialogTemplate& resource, Dialog& dialog);
// DLGSETLOG: a check box's state, or any control's enabled state.
bool dlgsetlog(Dialog& dialog, int control_id, bool value, DialogProperty property = DialogProperty::State);
// DLGSETCHAR: a control's text.
bool dlgsetchar(Dialog& dialog, int control_id, std::string_view text);
// DLGMODAL: runs the dialog modally, owned by the frame; answers the id of
// the control that ended it (1 OK, 2 Cancel).
int dlgmodal(Dialog& dialog);
// DLGGETLOG: a check box's state.
bool dlggetlog(Dialog& dialog, int control_id, bool& value);
// DLGGETCHAR: a control's text, blank-padded to the target's length.
bool dlggetchar(Dialog& dialog, int control_id, std::span<char> text);
// DLGEXIT: ends a running dialog; nothing otherwise.
void dlgexit(Dialog& dialog);
// DLGUNINIT: releases the record.
void dlguninit(Dialog& dialog);

}  // namespace platform
