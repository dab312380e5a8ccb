#pragma once

#include <array>
#include <cstdint>

namespace platform {

// An RGB colour written as 0xRRGGBB, as the graph's colours are named (#RRGGBB).
using RgbColor = std::uint32_t;

inline constexpr int PaletteSize = 256;

// Entries 0-15 are the sixteen standard colours; every other entry is
// #404040 until REMAPPALETTERGB sets it.
using Palette = std::array<RgbColor, PaletteSize>;
Palette default_palette();

}  // namespace platform
