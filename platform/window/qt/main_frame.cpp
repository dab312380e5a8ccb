#include "platform/window/qt/main_frame.hpp"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStatusBar>

#include "platform/window/qt/canvas_view.hpp"

namespace platform::qt {

MainFrame::MainFrame(Canvas& canvas)
    : mdi_area_(new QMdiArea(this)),
      canvas_view_(new CanvasView(canvas)),
      scroll_area_(new QScrollArea),
      child_window_(nullptr) {
    setCentralWidget(mdi_area_);
    statusBar()->show();
    scroll_area_->setWidget(canvas_view_);
    scroll_area_->setBackgroundRole(QPalette::Dark);
    child_window_ = mdi_area_->addSubWindow(scroll_area_);
    child_window_->setWindowTitle(QStringLiteral("PLOT"));
    // The program draws into its child window for as long as it runs.
    child_window_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowMinMaxButtonsHint);
    child_window_->installEventFilter(this);
    child_window_->show();
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == child_window_ && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::surface_resized() { canvas_view_->surface_resized(); }

void MainFrame::set_child_caption(const QString& caption) { child_window_->setWindowTitle(caption); }

void MainFrame::set_fit_to_view(bool fit) {
    scroll_area_->setWidgetResizable(fit);
    canvas_view_->set_fit_to_view(fit);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    if (close_handler_) close_handler_();
}

}  // namespace platform::qt
