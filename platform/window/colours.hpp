#pragma once

#include <array>
#include <cstdint>

namespace platform {

// An RGB colour written as 0xRRGGBB, as the graph's colours are named (#RRGGBB).
using RgbColor = std::uint32_t;

inline constexpr int PaletteSize = 256;

// The sixteen standard entries of the palette, by index (SETCOLOR).
enum PaletteIndex : std::int16_t {
    PaletteBlack = 0,
    PaletteNavy = 1,
    PaletteGreen = 2,
    PaletteTeal = 3,
    PaletteMaroon = 4,
    PalettePurple = 5,
    PaletteOlive = 6,
    PaletteSilver = 7,
    PaletteGrey = 8,
    PaletteBlue = 9,
    PaletteLime = 10,
    PaletteAqua = 11,
    PaletteRed = 12,
    PaletteFuchsia = 13,
    PaletteYellow = 14,
    PaletteWhite = 15,
};

// Entries 0-15 are the sixteen standard colours; every other entry is
// #404040 until REMAPPALETTERGB sets it.
using Palette = std::array<RgbColor, PaletteSize>;
Palette default_palette();

}  // namespace platform
