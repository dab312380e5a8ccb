#pragma once

// DLGMODAL on the window thread: a dialog built from the record's template,
// owned by the frame and task-modal, showing the record's texts, check and
// enabled states. Dialog units become pixels by the base units of the
// template's font (a quarter of its average character width horizontally,
// an eighth of its height vertically). A push button ends the dialog with
// its id; Escape ends it as Cancel. The texts of the edit boxes and the
// states of the check boxes are written back into the record.

class QWidget;

namespace platform {
class Dialog;
}

namespace platform::qt {

int run_template_dialog(Dialog& dialog, QWidget& owner);

}  // namespace platform::qt
