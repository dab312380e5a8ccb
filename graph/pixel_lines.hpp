#pragma once

// Lines between pixels for the drawing operations, which take 16-bit signed
// coordinates.

#include <cstdint>

namespace graph {

// A pixel value as a drawing coordinate: within -32768 to 32767 it passes
// unchanged, beyond it stops at the nearer limit.
std::int16_t coordinate16(std::int64_t pixel);

// MOVETO the first pixel, LINETO the second. A line that reaches beyond the
// 16-bit plane is cut where it leaves it, so that the part on the canvas runs
// in its true direction; a line wholly beyond it draws nothing.
void draw_line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

}  // namespace graph
