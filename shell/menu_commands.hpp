#pragma once

// The system's own menu commands. The platform calls them on the window
// thread when the user chooses their items, never while the program is
// paused; the argument is the item's check state, which they do not use.
// A command reaches the program thread only through window_state: it sets
// redraw_request, and the zoom commands first resize the canvas and store
// graph_mode.

#include <cstdint>

namespace shell {

struct CanvasSize {
    std::int16_t width;
    std::int16_t height;

    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// The canvas that zoom and superzoom make from the current width (the
// height is not looked at).
CanvasSize zoomed_canvas(std::int16_t width);
CanvasSize superzoomed_canvas(std::int16_t width);

void menu_graph_2d(std::int32_t& checked);
void menu_zoom(std::int32_t& checked);
void menu_superzoom(std::int32_t& checked);
void menu_print_superzoom(std::int32_t& checked);
void menu_print_screen(std::int32_t& checked);

}  // namespace shell
