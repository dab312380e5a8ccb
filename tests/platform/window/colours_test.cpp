/*
 * Pins the default palette entry by entry, as colour indices are resolved through it.
 */
#include "platform/window/colours.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DefaultPalette, SixteenStandardColoursThenDarkGrey) {
    const platform::Palette palette = platform::default_palette();
    // Values read 0xRRGGBB: entry 1 is dark blue and entry 4 dark red. Reordering them would
    // change what an index draws.
    const platform::RgbColor standard[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                             0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                             0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int index = 0; index < 16; ++index) EXPECT_EQ(palette[index], standard[index]) << index;
    for (int index = 16; index < platform::PaletteSize; ++index) EXPECT_EQ(palette[index], 0x404040u) << index;
}

}  // namespace
