/*
 * Pairs a dialog template with one state per control, kept in the same order so that an index
 * links the two. dlginit binds the template and builds the states, the set functions prepare them,
 * dlgmodal hands the dialog to the backend, and the get functions read the states afterwards. For
 * an unknown id, or once dlguninit has unbound the template, the set and get functions return
 * false.
 */
#include "platform/window/dialogs.hpp"

#include <algorithm>

#include "platform/window/backend.hpp"

namespace platform {

namespace {

// The state must point into dialog.states, since its distance from the first element is the index
// into the template's controls.
const ControlTemplate* template_of(const Dialog& dialog, const ControlState* state) {
    const auto index = static_cast<std::size_t>(state - dialog.states.data());
    return &dialog.dialog_template->controls[index];
}

}  // namespace

ControlState* Dialog::state_of(int control_id) {
    if (dialog_template == nullptr || control_id == NoControlId) return nullptr;
    const auto& controls = dialog_template->controls;
    // Bounded by both sizes; of controls that share an id, the first one wins.
    for (std::size_t index = 0; index < controls.size() && index < states.size(); ++index) {
        if (controls[index].id == control_id) return &states[index];
    }
    return nullptr;
}

bool dlginit(const DialogTemplate& resource, Dialog& dialog) {
    // Only the address is kept, so the resource must outlive the dialog's use of it.
    dialog.dialog_template = &resource;
    dialog.states.clear();
    for (const ControlTemplate& control : resource.controls) dialog.states.push_back(ControlState{control.text});
    dialog.running = false;
    return true;
}

bool dlgsetlog(Dialog& dialog, int control_id, bool value, DialogProperty property) {
    ControlState* state = dialog.state_of(control_id);
    if (state == nullptr) return false;
    if (property == DialogProperty::Enable) {
        state->enabled = value;
        return true;
    }
    // Enabling works for every kind of control, but a checked state is accepted for check boxes
    // alone.
    if (template_of(dialog, state)->kind != ControlKind::CheckBox) return false;
    state->checked = value;
    return true;
}

bool dlgsetchar(Dialog& dialog, int control_id, std::string_view text) {
    ControlState* state = dialog.state_of(control_id);
    if (state == nullptr) return false;
    state->text.assign(text);
    return true;
}

int dlgmodal(Dialog& dialog) {
    if (dialog.dialog_template == nullptr) return -1;
    dialog.running = true;
    // The destructor clears running on every way out, also when backend() throws because none is
    // installed.
    struct EndsRunning {
        Dialog& dialog;
        ~EndsRunning() { dialog.running = false; }
    } ends_running{dialog};
    return backend().run_modal_dialog(dialog);
}

bool dlggetlog(Dialog& dialog, int control_id, bool& value) {
    ControlState* state = dialog.state_of(control_id);
    if (state == nullptr || template_of(dialog, state)->kind != ControlKind::CheckBox) return false;
    value = state->checked;
    return true;
}

bool dlggetchar(Dialog& dialog, int control_id, std::span<char> text) {
    const ControlState* state = dialog.state_of(control_id);
    if (state == nullptr) return false;
    // A text longer than the caller's buffer is cut and the call still returns true.
    const std::size_t copied = std::min(text.size(), state->text.size());
    std::copy_n(state->text.begin(), copied, text.begin());
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(copied), text.end(), ' ');
    return true;
}

void dlgexit(Dialog& dialog) { dialog.running = false; }

void dlguninit(Dialog& dialog) {
    dialog.dialog_template = nullptr;
    dialog.states.clear();
    dialog.running = false;
}

}  // namespace platform
