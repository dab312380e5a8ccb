#pragma once

// SETWINDOWCONFIG's choices: every -1 of the record becomes the value this
// layer chooses, a value it cannot apply becomes the nearest one it can, and
// the platform's own fields are filled in.

#include "platform/window/frame.hpp"

namespace platform::qt {

// The largest side of a drawing surface in pixels.
inline constexpr int MaxSurfaceSide = 8192;
inline constexpr int SurfaceColours = 256;

struct ConfigChoices {
    int screen_width;     // the surface's size when the program lets us choose
    int screen_height;
    int character_width;  // the cell of the character output's font
    int character_height;
};

// Completes the record; true when every value the program gave was applied
// unchanged.
bool resolve_window_config(WindowConfig& config, const ConfigChoices& choices);

}  // namespace platform::qt
