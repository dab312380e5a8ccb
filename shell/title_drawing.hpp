#pragma once

// Drawing steps that the title panel repeats.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace shell {

// A pixel size times a single-precision factor, in single precision,
// truncated toward zero.
int scaled_pixel(int size, float factor);

// Tries the font specs in order with SETFONT until one is not refused (-1);
// when every one is refused the font in use stays.
void select_first_font(std::initializer_list<std::string_view> specs);

// SETCOLOR, then a line from the first pixel to the second.
void line_in(std::int16_t palette_index, int x1, int y1, int x2, int y2);

// SETCOLORRGB, then a filled rectangle.
void filled_box(std::uint32_t rgb, int x1, int y1, int x2, int y2);

// OUTGTEXT of the text at the pixel.
void text_at(int x, int y, std::string_view text);

// The text three times: in palette 27 at the pixel, in palette 25 shifted by
// (dx, dy), in palette 1 shifted by (2 dx, 2 dy); after each pass the pause
// of that pass, in milliseconds, when it is not 0.
void shadowed_text(int x, int y, std::string_view text, int dx, int dy, const std::array<std::uint32_t, 3>& pauses);

}  // namespace shell
