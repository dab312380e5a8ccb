#pragma once

// The one record that the application shell and the graph window share.

#include <atomic>
#include <cstdint>

#include "platform/text/fixed_text.hpp"
#include "platform/window/frame.hpp"

namespace graph {

enum GraphMode : std::int32_t {
    FirstDraw = 0,  // set at start-up: the full pass
    Drawn = 1,      // set by the graph window after drawing: the texts dialog only
    Resized = 2,    // set by zoom and superzoom: draw again at the new size
};

// The child window's drawing surface as the program fills the platform's
// window-configuration record.
using CanvasConfig = platform::WindowConfig;

enum class ZoomLevel { Normal, Zoom, Superzoom };

// Superzoom at width 2401, Zoom at 801 or 1001, Normal at every other width.
constexpr ZoomLevel zoom_level(int width) {
    if (width == 2401) return ZoomLevel::Superzoom;
    if (width == 801 || width == 1001) return ZoomLevel::Zoom;
    return ZoomLevel::Normal;
}

struct WindowState {
    std::atomic<std::int32_t> graph_mode{0};
    CanvasConfig canvas_config{};
    std::atomic<std::int32_t> redraw_request{0};
    platform::FixedText<256> start_directory;
    platform::FixedText<256> names_file_path;
};

// The single instance, for the whole run.
extern WindowState window_state;

}  // namespace graph
