#pragma once

// The child window's retained drawing surface as both window layers draw
// it: the drawing state and the pixels, with every drawing operation's rule
// kept here once. A layer adds only what its window system has of its own:
// its lock, its glyphs (text is painted by the layer into these pixels, and
// measured in its font) and the repaint of its view. The surface is a plain
// value; a layer guards it with its own lock.
//
// Pixels are 0xFFRRGGBB words, rows top to bottom, width() words a row, the
// layout of a QImage of format RGB32. A new surface is filled with the
// background colour.

#include <cstdint>
#include <memory>

#include "platform/window/colours.hpp"
#include "platform/window/drawing_state.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/raster.hpp"

namespace platform {

class DrawingSurface {
public:
    DrawingSurface(int width, int height);

    int width() const { return raster_->surface().width(); }
    int height() const { return raster_->surface().height(); }
    std::uint32_t* pixels() { return raster_->data(); }
    const std::uint32_t* pixels() const { return raster_->pixels().data(); }
    RgbColor pixel(int x, int y) const { return raster_->surface().pixel(x, y); }
    const DrawingState& state() const { return state_; }

    // The pen, the colours and the text angle (see DrawingState).
    std::int16_t set_color(std::int16_t index) { return state_.set_color(index); }
    RgbColor set_color_rgb(RgbColor colour) { return state_.set_color_rgb(colour); }
    RgbColor set_background_rgb(RgbColor colour) { return state_.set_background_rgb(colour); }
    RgbColor remap_palette(std::int32_t index, RgbColor colour) { return state_.remap_palette(index, colour); }
    std::int16_t set_text_color(std::int16_t index) { return state_.set_text_color(index); }
    void set_text_rotation(std::int32_t tenths_of_degree) { state_.set_text_rotation(tenths_of_degree); }

    // SETWINDOWCONFIG's new surface of this size: filled with the background,
    // the position at the origin, standard output on the top line.
    void renew(int width, int height);
    // CLEARSCREEN: filled with the background, standard output on the top line.
    void clear();

    // MOVETO answers the previous position.
    XYCoord move_to(XYCoord position) { return state_.move_to(position); }
    // LINETO: from the current position to end, in the current colour; 1.
    std::int16_t line_to(XYCoord end);
    // RECTANGLE and ELLIPSE in the current colour: control 2 the outline,
    // 3 filled, answering 1; any other control draws nothing and answers 0.
    std::int16_t rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    std::int16_t ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    // OUTGTEXT's move past its text, advance pixels wide in the layer's font.
    void advance_past_text(int advance) { state_.advance_past_text(advance); }

    // The band of the next line of standard output, in lines line_height
    // pixels high: the surface first scrolls up by one line when full, then
    // the band is filled with the background, ready for the line's text. A
    // surface lower than one line shows the band's top rows.
    struct OutputBand {
        int line = 0;  // 0 the top one
        int top = 0;   // its first row
    };
    OutputBand next_output_band(int line_height);

private:
    using Figure = void (RasterSurface::*)(bool filled, int x1, int y1, int x2, int y2, RgbColor colour);
    std::int16_t closed_figure(Figure figure, std::int16_t control, std::int16_t x1, std::int16_t y1,
                               std::int16_t x2, std::int16_t y2);
    RasterSurface& raster() { return raster_->surface(); }

    DrawingState state_;
    // Held by pointer: the raster paints into the memory it owns.
    std::unique_ptr<OwnedRaster> raster_;
};

}  // namespace platform
