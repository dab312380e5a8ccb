#pragma once

// The recording backend's answers for message boxes and dialogs, given by
// the test beforehand, and the dialogs as the user saw them. A plain value;
// the backend guards it with its lock.
//
// - A message box answers the next scripted button, or 1 (OK) when the
//   script is empty.
// - A dialog takes the next scripted DialogAnswer; with an empty script it
//   takes the default answer when one is set, and otherwise fails the test
//   and answers Cancel (2), which ends every dialog loop of the system.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/dialogs.hpp"

namespace test_support {

// A scripted dialog answer: the texts and check states to set, then the id of
// the control that closes the dialog. resource_id 0 accepts any dialog;
// another value fails the test when a different dialog comes.
struct DialogAnswer {
    int closing_id = platform::IdOk;
    std::vector<std::pair<int, std::string>> texts = {};
    std::vector<std::pair<int, bool>> checks = {};
    int resource_id = 0;
};

// A dialog as the user saw it when it opened.
struct ShownDialog {
    int resource_id = 0;
    std::string caption;
    std::vector<platform::ControlTemplate> controls;
    std::vector<platform::ControlState> states;

    // The state of the control with this id (fails the test when absent).
    const platform::ControlState& state(int control_id) const;
};

class DialogScript {
public:
    void answer_message_box(int button) { message_box_answers_.push_back(button); }
    void answer_dialog(DialogAnswer answer) { dialog_answers_.push_back(std::move(answer)); }
    void set_default_dialog_answer(std::optional<DialogAnswer> answer) { default_dialog_answer_ = std::move(answer); }
    std::size_t unused_dialog_answers() const { return dialog_answers_.size(); }

    // The button that the next message box answers.
    int next_message_box_answer();
    // Remembers the dialog as shown, writes the answer's texts and check
    // states into it and answers the closing control's id.
    int run(platform::Dialog& dialog);

    const std::vector<ShownDialog>& shown_dialogs() const { return shown_dialogs_; }
    void forget_shown_dialogs() { shown_dialogs_.clear(); }

private:
    DialogAnswer next_dialog_answer(const platform::DialogTemplate& resource);

    std::deque<int> message_box_answers_;
    std::deque<DialogAnswer> dialog_answers_;
    std::optional<DialogAnswer> default_dialog_answer_;
    std::vector<ShownDialog> shown_dialogs_;
};

}  // namespace test_support
