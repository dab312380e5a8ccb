/*
 * Plays the test's prepared answers into dialogs and message boxes. Running a dialog first stores
 * a copy of it as opened, then takes one answer, writes that answer's texts and checks into the
 * live control states and returns the closing id. Problems become gtest failures and not
 * exceptions, so the code under test runs on.
 */
#include "tests/support/dialog_script.hpp"

#include <gtest/gtest.h>

namespace test_support {

namespace {

// The state of the control with this id in the dialog, or nullptr after a
// test failure when it has none.
platform::ControlState* answered_control(platform::Dialog& dialog, int id) {
    platform::ControlState* state = dialog.state_of(id);
    if (state == nullptr) ADD_FAILURE() << "dialog " << dialog.dialog_template->resource_id << " has no control " << id;
    return state;
}

}  // namespace

const platform::ControlState& ShownDialog::state(int control_id) const {
    // Controls and states are parallel: states[index] belongs to controls[index].
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (controls[index].id == control_id) return states[index];
    }
    ADD_FAILURE() << "dialog " << resource_id << " has no control " << control_id;
    // Static, so that the returned reference stays valid after the call.
    static const platform::ControlState none;
    return none;
}

int DialogScript::next_message_box_answer() {
    if (message_box_answers_.empty()) return 1;
    const int answer = message_box_answers_.front();
    message_box_answers_.pop_front();
    return answer;
}

DialogAnswer DialogScript::next_dialog_answer(const platform::DialogTemplate& resource) {
    if (!dialog_answers_.empty()) {
        DialogAnswer answer = std::move(dialog_answers_.front());
        dialog_answers_.pop_front();
        return answer;
    }
    // Copied, not moved out, so the default serves any number of dialogs.
    if (default_dialog_answer_) return *default_dialog_answer_;
    ADD_FAILURE() << "dialog " << resource.resource_id << " (" << resource.caption << ") opened with no answer scripted";
    return DialogAnswer{platform::IdCancel};
}

int DialogScript::run(platform::Dialog& dialog) {
    const platform::DialogTemplate& resource = *dialog.dialog_template;
    // Must come before the answer is written, or the stored states would show the answer instead
    // of what the user saw.
    shown_dialogs_.push_back(ShownDialog{resource.resource_id, resource.caption, resource.controls, dialog.states});
    const DialogAnswer answer = next_dialog_answer(resource);
    // A mismatch only marks the test failed; the answer is still applied.
    if (answer.resource_id != 0 && answer.resource_id != resource.resource_id) {
        ADD_FAILURE() << "dialog " << resource.resource_id << " opened where dialog " << answer.resource_id
                      << " was expected";
    }
    for (const auto& [id, text] : answer.texts) {
        if (platform::ControlState* state = answered_control(dialog, id)) state->text = text;
    }
    for (const auto& [id, checked] : answer.checks) {
        if (platform::ControlState* state = answered_control(dialog, id)) state->checked = checked;
    }
    return answer.closing_id;
}

}  // namespace test_support
