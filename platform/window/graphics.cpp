/*
 * Passes each graphics and text call to the window backend and hands back its answer. No state is
 * kept and no index, control or area is checked here, so such rules belong to the backend. The one
 * value altered on the way is the text extent.
 */
#include "platform/window/graphics.hpp"

#include <algorithm>

#include "platform/window/backend.hpp"

namespace platform {

std::int16_t setcolor(std::int16_t index) { return backend().set_color(index); }

RgbColor setcolorrgb(RgbColor colour) { return backend().set_color_rgb(colour); }

RgbColor setbkcolorrgb(RgbColor colour) { return backend().set_background_rgb(colour); }

RgbColor remappalettergb(std::int32_t index, RgbColor colour) { return backend().remap_palette(index, colour); }

std::int16_t settextcolor(std::int16_t index) { return backend().set_text_color(index); }

void clearscreen(std::int32_t area) { backend().clear_screen(area); }

XYCoord moveto(std::int16_t x, std::int16_t y) { return backend().move_to(x, y); }

std::int16_t lineto(std::int16_t x, std::int16_t y) { return backend().line_to(x, y); }

std::int16_t rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    return backend().rectangle(control, x1, y1, x2, y2);
}

std::int16_t ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    return backend().ellipse(control, x1, y1, x2, y2);
}

std::int16_t initializefonts() { return backend().initialize_fonts(); }

std::int16_t setfont(std::string_view spec) { return backend().set_font(spec); }

void setgtextrotation(std::int32_t tenths_of_degree) { backend().set_text_rotation(tenths_of_degree); }

void outgtext(std::string_view text) { backend().out_text(text); }

// The backend measures in int, but the answer has 16 bits. A width of 40000 is answered as 32767,
// where a plain cast would give -25536. For such long text the answer is therefore less than the
// measured width.
std::int16_t getgtextextent(std::string_view text) {
    return static_cast<std::int16_t>(std::min(backend().text_extent(text), 32767));
}

}  // namespace platform
