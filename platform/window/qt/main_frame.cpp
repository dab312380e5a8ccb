/*
 * Nests the canvas view in a scroll area and that in a sub-window of the document area, then
 * passes size, caption and fit changes down to them.
 */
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
    // The view and scroll area are created without a parent; setWidget and addSubWindow take
    // ownership of them.
    scroll_area_->setWidget(canvas_view_);
    scroll_area_->setBackgroundRole(QPalette::Dark);
    child_window_ = mdi_area_->addSubWindow(scroll_area_);
    child_window_->setWindowTitle(QStringLiteral("PLOT"));
    child_window_->show();
}

void MainFrame::surface_resized() { canvas_view_->surface_resized(); }

void MainFrame::set_child_caption(const QString& caption) { child_window_->setWindowTitle(caption); }

void MainFrame::set_fit_to_view(bool fit) {
    // Both halves are needed: the scroll area resizes its widget, and the view gives up its fixed
    // size.
    scroll_area_->setWidgetResizable(fit);
    canvas_view_->set_fit_to_view(fit);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    // Calling an empty std::function would throw, so a frame without a handler just closes.
    if (close_handler_) close_handler_();
}

}  // namespace platform::qt
