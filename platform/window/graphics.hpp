#pragma once

// Graphics and text on the child window's retained drawing surface: pixel
// coordinates with the origin at the top left and y downward, 16-bit signed;
// a pixel value wider than 16 bits is passed as its low 16 bits.

#include <cstdint>
#include <string_view>

#include "platform/window/colours.hpp"

namespace platform {

struct XYCoord {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// The low 16 bits of a pixel value, as the drawing operations take it.
constexpr std::int16_t pixel16(std::int64_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

inline constexpr std::int16_t GfillInterior = 3;  // RECTANGLE/ELLIPSE filled
inline constexpr std::int16_t GborderOnly = 2;    // outline

// Colours: SETCOLOR by palette index answers the previous index;
// SETCOLORRGB answers the previous RGB colour.
std::int16_t setcolor(std::int16_t index);
RgbColor setcolorrgb(RgbColor colour);
RgbColor setbkcolorrgb(RgbColor colour);
// REMAPPALETTERGB: answers the entry's previous colour.
RgbColor remappalettergb(std::int32_t index, RgbColor colour);
// SETTEXTCOLOR: the colour of character output; answers the previous index.
std::int16_t settextcolor(std::int16_t index);

// CLEARSCREEN(0): the whole surface filled with the background colour.
void clearscreen(std::int32_t area);

XYCoord moveto(std::int16_t x, std::int16_t y);
std::int16_t lineto(std::int16_t x, std::int16_t y);
std::int16_t rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
std::int16_t ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

// Fonts. INITIALIZEFONTS answers the number of fonts. SETFONT takes a spec
// such as "t'Arial'h18w10i" (face, pixel height, optional width, italic) and
// answers the font's index, or -1 when no installed font has the face.
std::int16_t initializefonts();
std::int16_t setfont(std::string_view spec);
// SETGTEXTROTATION: tenths of a degree, counter-clockwise.
void setgtextrotation(std::int32_t tenths_of_degree);
// OUTGTEXT: the text at the current position (its upper left corner), on a
// transparent background, in the current colour; the position moves to the
// end of the text, along the text rotation.
void outgtext(std::string_view text);
// GETGTEXTEXTENT: the width in pixels that OUTGTEXT gives the text in the
// current font, unrotated (how far it moves the position along the text).
std::int16_t getgtextextent(std::string_view text);

}  // namespace platform
