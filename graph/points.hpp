#pragma once

// The points group: each data point as a small black disc with, when
// show_error_bars is 1, its vertical error bar; a pause before the group and
// after each point lets the points appear one after another.

#include <cstdint>

namespace graph {

// The pause before the points group and before each line group that is drawn.
inline constexpr std::uint32_t GroupPause = 500;

// The pause after each point, by the total number of points.
std::uint32_t point_pause(std::int32_t point_count);

// Reads the data points, show_error_bars and the axis scales of graph_state
// and the canvas width of window_state.
void draw_points();

}  // namespace graph
