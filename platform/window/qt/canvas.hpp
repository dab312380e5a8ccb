#pragma once

// The program's child window's retained drawing surface, its drawing state
// and its fonts. Every operation holds the canvas lock, the child window's
// lock, so that both threads may draw; lines, rectangles, ellipses and
// clears go through the shared rasteriser, text through QPainter, which also
// measures how far OUTGTEXT moves the position. After each change the canvas
// tells its view to repaint.

#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

#include "platform/window/colours.hpp"
#include "platform/window/drawing_state.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/raster.hpp"

class QPainter;

namespace platform::qt {

class Canvas {
public:
    Canvas(int width, int height);

    // Called after every change, on whichever thread drew.
    void set_change_listener(std::function<void()> listener);

    // A new surface of this size, cleared to the background colour.
    void resize(int width, int height);
    int width() const;
    int height() const;
    // The character cell of the standard output's font.
    QSize character_cell() const;

    std::int16_t set_color(std::int16_t index);
    RgbColor set_color_rgb(RgbColor colour);
    RgbColor set_background_rgb(RgbColor colour);
    RgbColor remap_palette(std::int32_t index, RgbColor colour);
    std::int16_t set_text_color(std::int16_t index);

    void clear();
    XYCoord move_to(std::int16_t x, std::int16_t y);
    std::int16_t line_to(std::int16_t x, std::int16_t y);
    std::int16_t rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    std::int16_t ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    // The font and angle of OUTGTEXT.
    void set_font(const QFont& font);
    void set_text_rotation(std::int32_t tenths_of_degree);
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
    using Figure = void (RasterSurface::*)(bool filled, int x1, int y1, int x2, int y2, RgbColor colour);

    RasterSurface raster();
    // RECTANGLE and ELLIPSE: 2 outline, 3 filled, any other control nothing.
    std::int16_t closed_figure(Figure figure, std::int16_t control, std::int16_t x1, std::int16_t y1,
                               std::int16_t x2, std::int16_t y2);
    void changed();

    mutable std::mutex lock_;
    QImage image_;
    DrawingState state_;
    QFont font_;
    QFont text_font_;
    std::function<void()> listener_;
};

}  // namespace platform::qt
