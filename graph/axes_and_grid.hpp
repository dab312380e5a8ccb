#pragma once

// The graph's skeleton in black, drawn right after the axis scaling: the two
// axis lines, the frame, the major and minor ticks with their labels and,
// when show_grid is 1, a dashed grid at every major tick.

namespace graph {

// Reads plot_frame, x_axis, y_axis and show_grid of graph_state and the
// canvas width of window_state; fills the tick labels through "maxmin".
void draw_axes_and_grid();

}  // namespace graph
