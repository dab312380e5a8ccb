#pragma once

// The first step of every drawing: the plot frame from the canvas size, the
// data ranges of the plot data, and for each axis its case, a tick step of
// one significant digit, the ticks, the scale and the origin pixel.

namespace graph {

// Reads the canvas size of window_state and the plot data, the band flags
// and band_range_code of graph_state; writes plot_frame, x_axis and y_axis
// (all but the tick labels) and clears a band flag whose band holds no
// point.
//
// A range whose tick step cannot advance a tick in single precision (a
// nearly flat range) is laid out anchored at zero, as a flat one; a range
// that still gives fewer than two ticks or an unbounded scale (every
// abscissa 0, or limits a few denormals apart) is shown as 0 to 4, the
// range that the y axis gives to all-zero data.
void compute_plot_frame();

}  // namespace graph
