#pragma once

// The wait texts of the graph window: large black text at the top left of
// the canvas, there until the canvas is cleared.

#include <string_view>

namespace graph {

// Selects the first face of the font chain in its large height, then draws
// the (Windows-1252) text at (10, 10) in palette entry 0.
void draw_wait_text(std::string_view text);

}  // namespace graph
