#pragma once

// MESSAGEBOXQQ on the window thread: a task-modal box owned by the frame,
// with the buttons of the type's low four bits (0 OK, 1 OK and Cancel,
// 2 Abort, Retry and Ignore, 3 Yes, No and Cancel, 4 Yes and No, 5 Retry and
// Cancel) and the icon of the next four (16 stop, 32 question,
// 48 exclamation, 64 information). Answers the pressed button: 1 OK,
// 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.

#include <QString>

class QWidget;

namespace platform::qt {

int show_message_box(QWidget& owner, const QString& message, const QString& caption, int type);

}  // namespace platform::qt
