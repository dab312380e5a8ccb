#pragma once

// The child window's drawing surface as start-up and the zoom commands set it.

#include <cstdint>

namespace shell {

// Fills canvas_config with the given size, -1 (the platform's choice) for
// the character output, colours and font, the caption "PLOT", and applies it
// with SETWINDOWCONFIG; the platform writes the values it used back.
void configure_canvas(std::int16_t width, std::int16_t height);

// The whole surface cleared to white.
void clear_canvas_to_white();

}  // namespace shell
