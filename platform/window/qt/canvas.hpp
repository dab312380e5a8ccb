#pragma once

// The program's child window's retained drawing surface under the canvas
// lock, the child window's lock, so that both threads may draw. The surface
// itself draws lines, rectangles and ellipses, clears and scrolls; the
// canvas adds the glyphs of OUTGTEXT and of standard output, painted with
// QPainter into the surface's pixels and measured in the canvas's fonts, and
// tells its view to repaint after each change.

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <mutex>

#include "platform/window/drawing_surface.hpp"

class QPainter;

namespace platform::qt {

class Canvas {
public:
    // The surface for the length of one expression, the lock held:
    //     canvas.drawing()->line_to(end);       // and the view repaints
    //     canvas.state_only()->set_color(index);  // no repaint
    class Access {
    public:
        Access(Canvas& canvas, bool repaint);
        ~Access();
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        DrawingSurface* operator->() { return &canvas_.surface_; }

    private:
        Canvas& canvas_;
        std::lock_guard<std::mutex> lock_;
        bool repaint_;
    };

    Canvas(int width, int height);

    // Called after every change, on whichever thread drew.
    void set_change_listener(std::function<void()> listener);

    Access drawing() { return Access(*this, true); }
    Access state_only() { return Access(*this, false); }

    int width() const;
    int height() const;
    // The character cell of the standard output's font.
    QSize character_cell() const;

    // The font of OUTGTEXT.
    void set_font(const QFont& font);
    // OUTGTEXT: the text at the current position, rotated, in the current
    // colour; the position moves on by the text's extent.
    void out_text(const QString& text);
    // How far OUTGTEXT moves the position for this text: its horizontal
    // advance in the current font.
    int text_extent(const QString& text) const;
    // A line of the program's standard output, in the text colour on the
    // background, below the previous one; the surface scrolls when full.
    void write_line(const QString& line);

    // Paints the surface (the view's paint event).
    void paint(QPainter& painter, const QRectF& target) const;
    // A copy of the surface, for printing, saving and the clipboard.
    QImage snapshot() const;

private:
    int advance_of(const QString& text) const;
    void changed();

    mutable std::mutex lock_;
    DrawingSurface surface_;
    QFont font_;
    QFont text_font_;
    std::function<void()> listener_;
};

}  // namespace platform::qt
