#pragma once

// The frame: a main window with the menu bar, a status bar (shown) and the
// multiple-document area, which holds the program's child window: the
// surface's view in a scroll area.

#include <QMainWindow>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QScrollArea;

namespace platform::qt {

class Canvas;
class CanvasView;

class MainFrame : public QMainWindow {
public:
    explicit MainFrame(Canvas& canvas);

    // What closing the frame does (the user's close, or close()).
    void set_close_handler(std::function<void()> handler) { close_handler_ = std::move(handler); }

    QMdiArea& mdi_area() { return *mdi_area_; }
    QMdiSubWindow& child_window() { return *child_window_; }
    CanvasView& canvas_view() { return *canvas_view_; }

    // The surface changed size; the child window's caption.
    void surface_resized();
    void set_child_caption(const QString& caption);
    void set_fit_to_view(bool fit);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* mdi_area_;
    CanvasView* canvas_view_;
    QScrollArea* scroll_area_;
    QMdiSubWindow* child_window_;
    std::function<void()> close_handler_;
};

}  // namespace platform::qt
