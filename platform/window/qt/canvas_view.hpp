#pragma once

// The child window's client: shows the retained surface at its own size
// (the scroll area around it scrolls when the surface is larger than the
// view), or scaled to the view after "size to fit".

#include <QWidget>
#include <atomic>

namespace platform::qt {

class Canvas;

class CanvasView : public QWidget {
public:
    explicit CanvasView(Canvas& canvas, QWidget* parent = nullptr);

    // From any thread: one repaint, however many changes come before it.
    void schedule_repaint();
    // Window thread: the surface changed size.
    void surface_resized();
    void set_fit_to_view(bool fit);
    bool fit_to_view() const { return fit_to_view_; }
    // The whole surface marked as selected (select all), until the next copy.
    void set_selected(bool selected);
    bool selected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas& canvas_;
    std::atomic<bool> repaint_pending_{false};
    bool fit_to_view_ = false;
    bool selected_ = false;
};

}  // namespace platform::qt
