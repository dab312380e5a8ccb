/*
 * Builds the starting palette by filling all 256 entries with the grey of unmapped ones and then
 * overwriting the first sixteen, so the fill must come first.
 */
#include "platform/window/colours.hpp"

namespace platform {

namespace {

constexpr RgbColor UnmappedEntry = 0x404040;

constexpr std::array<RgbColor, 16> StandardColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

}  // namespace

Palette default_palette() {
    Palette palette;
    palette.fill(UnmappedEntry);
    for (std::size_t index = 0; index < StandardColours.size(); ++index) palette[index] = StandardColours[index];
    return palette;
}

}  // namespace platform
