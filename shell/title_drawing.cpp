/*
 * Wraps the window library's drawing calls into steps that take int pixels and narrow them with
 * pixel16 at the call. The steps keep no state of their own, but the colour, font and pen position
 * they set stay in force for whatever is drawn next, and text_at uses the colour and font it
 * finds.
 */
#include "shell/title_drawing.hpp"

#include "graph/plot_frame.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/process.hpp"

namespace shell {

namespace {

// title_screen remaps 27 to 0x707070 and 25 to 0x505050 before any text is drawn, so both shadows
// come out grey.
constexpr std::int16_t LightShadowIndex = 27;
constexpr std::int16_t DarkShadowIndex = 25;
constexpr std::int16_t RefusedFont = -1;

}  // namespace

int scaled_pixel(int size, float factor) {
    return graph::truncate_pixel(static_cast<float>(size) * factor);
}

void select_first_font(std::initializer_list<std::string_view> specs) {
    for (const std::string_view spec : specs) {
        if (platform::setfont(spec) != RefusedFont) return;
    }
}

void line_in(std::int16_t palette_index, int x1, int y1, int x2, int y2) {
    platform::setcolor(palette_index);
    platform::moveto(platform::pixel16(x1), platform::pixel16(y1));
    platform::lineto(platform::pixel16(x2), platform::pixel16(y2));
}

void filled_box(std::uint32_t rgb, int x1, int y1, int x2, int y2) {
    platform::setcolorrgb(rgb);
    platform::rectangle(platform::GfillInterior, platform::pixel16(x1), platform::pixel16(y1), platform::pixel16(x2),
                        platform::pixel16(y2));
}

void text_at(int x, int y, std::string_view text) {
    platform::moveto(platform::pixel16(x), platform::pixel16(y));
    platform::outgtext(text);
}

void shadowed_text(int x, int y, std::string_view text, int dx, int dy, const std::array<std::uint32_t, 3>& pauses) {
    constexpr std::array<std::int16_t, 3> passes{LightShadowIndex, DarkShadowIndex, platform::PaletteNavy};
    // The navy pass comes last so that it covers the shadows: with x = 100 and dx = 4 the passes
    // start at 100, 104 and 108.
    for (int pass = 0; pass < 3; ++pass) {
        platform::setcolor(passes[static_cast<std::size_t>(pass)]);
        text_at(x + pass * dx, y + pass * dy, text);
        if (const std::uint32_t pause = pauses[static_cast<std::size_t>(pass)]; pause != 0) platform::sleepqq(pause);
    }
}

}  // namespace shell
