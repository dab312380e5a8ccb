/*
 * Shows the canvas in a widget and folds bursts of repaint requests into one queued update.
 * schedule_repaint only posts work to the widget's thread; the painting happens later in
 * paintEvent, where the canvas draws itself.
 */
#include "platform/window/qt/canvas_view.hpp"

#include <QMetaObject>
#include <QPainter>

#include "platform/window/qt/canvas.hpp"

namespace platform::qt {

CanvasView::CanvasView(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // Qt no longer erases the background first, so paintEvent must cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_resized();
}

void CanvasView::schedule_repaint() {
    if (repaint_pending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the paint runs, so that a change arriving during the paint queues
            // another one.
            repaint_pending_ = false;
            update();
        },
        Qt::QueuedConnection);
}

void CanvasView::surface_resized() {
    const QSize size(canvas_.width(), canvas_.height());
    if (fit_to_view_) {
        // Lifts the limits an earlier setFixedSize left, which would otherwise hold the view at
        // the surface's size.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size);
    }
    update();
}

void CanvasView::set_fit_to_view(bool fit) {
    fit_to_view_ = fit;
    surface_resized();
}

void CanvasView::set_selected(bool selected) {
    selected_ = selected;
    update();
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    canvas_.paint(painter, rect());
    if (selected_) {
        painter.setPen(QPen(palette().highlight().color(), 2, Qt::DashLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

}  // namespace platform::qt
