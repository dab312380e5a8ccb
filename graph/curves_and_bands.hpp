#pragma once

// The lines of the graph, after the points: the fitted curve (or the first
// function curve), the confidence bands (or the second and third function
// curves) and, in a graph with data points, the dashed prediction bands.

namespace graph {

// Reads the plot data, the band and colour options and the axis scales of
// graph_state and the canvas width of window_state.
void draw_curves_and_bands();

}  // namespace graph
