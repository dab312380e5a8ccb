#pragma once

// The pen and text state of the child window's drawing surface: the
// palette, the current colour (chosen by palette index or as RGB), the
// background and text colours, the current position, the text rotation and
// the line on which standard output goes next. It paints nothing: the
// DrawingSurface that holds it paints with the colours it answers and tells
// it what was drawn.
//
// A new state draws in palette entry 15 (white) on black, with the text
// colour 15, at the origin, text unrotated.

#include <cstdint>

#include "platform/window/colours.hpp"
#include "platform/window/graphics.hpp"

namespace platform {

class DrawingState {
public:
    DrawingState();

    // SETCOLOR takes the entry's colour at the time of the call. SETCOLOR,
    // SETTEXTCOLOR and REMAPPALETTERGB answer the previous index or colour,
    // or -1 without a change for an index outside the palette.
    std::int16_t set_color(std::int16_t index);
    RgbColor set_color_rgb(RgbColor colour);
    RgbColor set_background_rgb(RgbColor colour);
    RgbColor remap_palette(std::int32_t index, RgbColor colour);
    std::int16_t set_text_color(std::int16_t index);
    void set_text_rotation(std::int32_t tenths_of_degree);

    // MOVETO: answers the previous position.
    XYCoord move_to(XYCoord position);
    // LINETO: answers where the line starts (the current position) and
    // moves the position to its end.
    XYCoord line_to(XYCoord end);
    // OUTGTEXT: the position moves to the end of the text, advance pixels
    // (the text's width in the layer's font) along the text rotation.
    void advance_past_text(int advance);

    // The surface was filled with the background (CLEARSCREEN): standard
    // output starts again on the top line.
    void cleared();
    // A new surface (SETWINDOWCONFIG): cleared, and the position at the origin.
    void renewed();

    // Where the next line of standard output goes on a surface that holds
    // `lines` lines of text: line 0 is the top one. When the surface is full
    // the layer first scrolls it up by one line (scrolled) and the line goes
    // on the last one.
    struct OutputLine {
        int line = 0;
        bool scrolled = false;
    };
    OutputLine next_output_line(int lines);

    RgbColor colour() const { return colour_; }
    RgbColor background() const { return background_; }
    std::int16_t text_colour_index() const { return text_colour_index_; }
    // The palette entry of the text colour, as it is now.
    RgbColor text_colour() const;
    const Palette& palette() const { return palette_; }
    XYCoord position() const { return position_; }
    std::int32_t text_rotation() const { return rotation_; }

private:
    Palette palette_;
    std::int16_t colour_index_ = PaletteWhite;
    RgbColor colour_;
    RgbColor background_ = 0x000000;
    std::int16_t text_colour_index_ = PaletteWhite;
    XYCoord position_;
    std::int32_t rotation_ = 0;
    int output_line_ = 0;
};

}  // namespace platform
