/*
 * Fills the shared canvas_config in place, applies it through the platform, and clears the surface
 * to white. Start-up and the zoom commands call the two functions in that order.
 */
#include "shell/canvas_setup.hpp"

#include <string_view>

#include "graph/window_state.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"

namespace shell {

namespace {

constexpr std::int16_t PlatformChoice = -1;
constexpr platform::RgbColor White = 0xFFFFFF;

// "PLOT", the character code 0 that ends the caption, then blanks.
void set_caption(graph::CanvasConfig& config) {
    constexpr std::string_view Caption = "PLOT";
    // Blanks go in first: padding afterwards would wipe the caption. copy adds no terminator, so
    // the code 0 is stored separately, at index 4.
    platform::pad_with_blanks(config.title);
    Caption.copy(config.title.data(), Caption.size());
    config.title[Caption.size()] = '\0';
}

}  // namespace

void configure_canvas(std::int16_t width, std::int16_t height) {
    // A reference, so the sizes written back stay where the zoom commands read them.
    graph::CanvasConfig& config = graph::window_state.canvas_config;
    config.width = width;
    config.height = height;
    config.text_columns = PlatformChoice;
    config.text_rows = PlatformChoice;
    config.colours = PlatformChoice;
    set_caption(config);
    config.font_size = PlatformChoice;
    platform::setwindowconfig(config);
}

void clear_canvas_to_white() {
    platform::setbkcolorrgb(White);
    platform::clearscreen(0);
}

}  // namespace shell
