#pragma once

// The options of the graph window, kept between calls of draw_graph.

#include <bit>
#include <cstdint>

namespace graph {

// Marks an extrapolation interval end that has no valid value yet
// (-7.0939867e-35); compared for exact equality.
inline constexpr float IntervalUnset = std::bit_cast<float>(std::uint32_t{0x86BC972Cu});
// Marks an extrapolation point count that has no valid value yet.
inline constexpr std::int32_t PointCountUnset = -1329573;
inline constexpr std::int32_t InitialExtrapolationPoints = 250;

// The flags are 0 or 1 and act only when exactly 1. The member values are
// those of the reset that every first drawing applies.
struct GraphOptions {
    std::int32_t show_error_bars = 0;
    std::int32_t show_upper_band = 0;
    std::int32_t show_lower_band = 0;
    std::int32_t show_grid = 0;
    std::int32_t extrapolate = 0;
    std::int32_t fit_line_colours = 0;
    std::int32_t tool_line_colours = 0;
    float extrapolation_start = IntervalUnset;
    float extrapolation_end = IntervalUnset;
    std::int32_t extrapolation_points = InitialExtrapolationPoints;
};

}  // namespace graph
