/*
 * Ties the frame, canvas, menu bar and backend together, runs the program and decides how the
 * window ends. A returning program, exit_program and a closed frame all meet in end_program, which
 * keeps the first status, stops the gate and queues the closing step for the window thread. The
 * exit status is locked because both threads reach it; closing_ and exit_mode_ have no lock and
 * belong to the window thread. Menu choices arrive in item_chosen and lead to a predefined command
 * or a routine of the program.
 */
#include "platform/window/qt/window_layer.hpp"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "platform/window/backend.hpp"
#include "platform/window/process.hpp"
#include "platform/window/qt/canvas_view.hpp"
#include "platform/window/qt/dialog_frame.hpp"
#include "platform/window/qt/message_box.hpp"
#include "platform/window/qt/qt_backend.hpp"
#include "platform/window/qt/surface_output.hpp"

namespace platform::qt {

namespace {

// The surface before the program configures it.
constexpr int InitialSurfaceWidth = 640;
constexpr int InitialSurfaceHeight = 480;

constexpr int MessageBoxQuestionYesNo = 0x20 | 4;
constexpr int AnswerYes = 6;

}  // namespace

// The frame needs the canvas and the menu bar needs the frame, so the members must be declared in
// this order.
WindowLayer::WindowLayer()
    : canvas_(InitialSurfaceWidth, InitialSurfaceHeight),
      frame_(canvas_),
      menu_bar_(*frame_.menuBar(), [this](const MenuAction& action, QAction& item) { item_chosen(action, item); }),
      backend_(std::make_unique<QtBackend>(*this)) {
    menu_bar_.build_default();
    canvas_.set_change_listener([view = &frame_.canvas_view()] { view->schedule_repaint(); });
    frame_.set_close_handler([this] { quit(); });
    // Otherwise Qt could end the event loop by itself when the frame closes, without the program's
    // exit status.
    QApplication::setQuitOnLastWindowClosed(false);
    install_backend(backend_.get());
}

WindowLayer::~WindowLayer() {
    // The backend and the view behind the listener are about to be destroyed, so both are unhooked
    // first.
    install_backend(nullptr);
    canvas_.set_change_listener(nullptr);
}

void WindowLayer::run_program(void (*main_program)()) {
    try {
        main_program();
    } catch (const ProgramExit& exit) {
        // Does nothing if exit_program has already reported this end to the layer.
        end_program(exit.status);
        return;
    }
    end_program(0);
}

void WindowLayer::end_program(int status) {
    {
        std::lock_guard lock(exit_lock_);
        // The first end counts: after an exit with status 3, closing the frame calls this with 0
        // and the status stays 3.
        if (ended_) return;
        ended_ = true;
        exit_status_ = status;
    }
    gate_.stop();
    // Queued because the caller may be the program thread, while the step works on widgets.
    // Queuing also lets quit() set closing_ first, so a user who closes the window is not asked
    // about closing it.
    QMetaObject::invokeMethod(
        &frame_,
        [this, status] {
            if (closing_) return;
            if (exit_mode_ == ExitWithoutAsking) {
                close_and_quit();
                return;
            }
            const QString ended = QStringLiteral("The program has ended (exit status %1).").arg(status);
            frame_.statusBar()->showMessage(ended);
            // In the persist mode, or after another answer than yes, the window stays open with
            // the message in its status bar.
            if (exit_mode_ == ExitPrompt &&
                show_message_box(frame_, ended + QStringLiteral(" Close the window?"),
                                 QApplication::applicationName(), MessageBoxQuestionYesNo) == AnswerYes) {
                close_and_quit();
            }
        },
        Qt::QueuedConnection);
}

void WindowLayer::quit() {
    // Comes first so that the program thread is released and a status is recorded before
    // close_and_quit reads it.
    end_program(0);
    close_and_quit();
}

void WindowLayer::close_and_quit() {
    if (closing_) return;
    // Set before close(), whose handler calls quit() again; that second call then stops at the
    // test above.
    closing_ = true;
    frame_.close();
    QCoreApplication::exit(exit_status());
}

int WindowLayer::exit_status() const {
    std::lock_guard lock(exit_lock_);
    return exit_status_;
}

int WindowLayer::set_exit_mode(int mode) {
    // An unknown mode gives -1 and keeps the current one.
    if (mode != ExitPrompt && mode != ExitWithoutAsking && mode != ExitPersist) return -1;
    exit_mode_ = mode;
    return 0;
}

void WindowLayer::item_chosen(const MenuAction& action, QAction& item) {
    // Commands work even while the program is paused; otherwise the item that resumes it would be
    // dead.
    if (action.command) {
        perform(*action.command);
        return;
    }
    // The system's routines never run while the program is paused.
    if (action.callback == nullptr || gate_.paused()) return;
    // Choosing a checkable item has already toggled it; the routine gets the
    // state the item had when chosen and decides the new one.
    std::int32_t checked = item.isCheckable() && !item.isChecked() ? 1 : 0;
    // A routine may call exit_program, and its exception must not pass into Qt's event loop.
    try {
        action.callback(checked);
    } catch (const ProgramExit&) {
        // exit_program has already told the layer how the program ends.
        return;
    }
    // Qt ignores setChecked on an item that is not checkable, so an item becomes checkable when a
    // routine first asks for a check mark.
    if (checked != 0) item.setCheckable(true);
    item.setChecked(checked != 0);
}

// Gives 0 for a command carried out and 1 for one that is not offered.
int WindowLayer::perform(PredefinedCommand command) {
    using enum PredefinedCommand;
    CanvasView& view = frame_.canvas_view();
    switch (command) {
        case StatusBar: frame_.statusBar()->setVisible(!frame_.statusBar()->isVisible()); return 0;
        case Tile: frame_.mdi_area().tileSubWindows(); return 0;
        case Cascade: frame_.mdi_area().cascadeSubWindows(); return 0;
        case Print: print(); return 0;
        case Save: save(); return 0;
        case Exit: quit(); return 0;
        case State: toggle_pause(); return 0;
        case SelectText:
        case SelectGraphics:
        case SelectAll: view.set_selected(true); return 0;
        case Copy:
            // Works on a snapshot, as the program may go on drawing from its own thread.
            copy_surface_to_clipboard(canvas_.snapshot());
            view.set_selected(false);
            return 0;
        case SizeToFit: frame_.set_fit_to_view(!view.fit_to_view()); return 0;
        case FullScreen:
            // Flips the full-screen bit alone, so a maximised window is maximised again
            // afterwards.
            frame_.setWindowState(frame_.windowState() ^ Qt::WindowFullScreen);
            return 0;
        case Help:
            QMessageBox::about(&frame_, QApplication::applicationName(), QApplication::applicationName());
            return 0;
        case Paste:
        case Arrange:
            // Nothing to paste into, no icons to arrange: not offered.
            return 1;
    }
    return 1;
}

// The window thread only sets the gate; the program thread stops when it next reaches it.
void WindowLayer::toggle_pause() {
    const bool paused = !gate_.paused();
    gate_.set_paused(paused);
    menu_bar_.rename_command_items(PredefinedCommand::State,
                                   paused ? QStringLiteral("&Resume\tCtrl+Q") : QStringLiteral("&Pause\tCtrl+S"));
    if (paused) {
        frame_.statusBar()->showMessage(QStringLiteral("Paused"));
    } else {
        frame_.statusBar()->clearMessage();
    }
}

void WindowLayer::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &frame_);
    dialog.setWindowFlags(StandardDialogFrame);
    // The snapshot is taken once the dialog is accepted, so it shows the surface as it is then.
    if (dialog.exec() == QDialog::Accepted) print_surface(canvas_.snapshot(), printer);
}

void WindowLayer::save() {
    // Qt's own title, in the user's language.
    const QString title = QFileDialog::tr("Save As");
    QFileDialog dialog(&frame_, title, QString(), QStringLiteral("Bitmap files (*.bmp)"));
    dialog.setWindowFlags(StandardDialogFrame);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().constFirst();
    // "plot" becomes "plot.bmp", while "PLOT.BMP" stays as it is.
    if (!path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) path += QStringLiteral(".bmp");
    if (!save_surface_as_bmp(canvas_.snapshot(), path)) {
        show_message_box(frame_, QStringLiteral("The file %1 could not be written.").arg(path), title, 0x30);
    }
}

}  // namespace platform::qt
