#pragma once

// The scratch files through which the graph window rounds tick steps
// ("deltax", "deltay") and turns tick values into label texts ("maxmin").
// Each exists only between its write and its deletion within one pass; a
// file that cannot be created, written or read ends the program with the
// error report that names the error and the file.

#include <string_view>

#include "graph/plot_frame.hpp"

namespace graph {

// A non-negative value rounded to one significant digit: written to the file
// in E7.1, read back in E7.1, the file deleted (2.5 -> 2, 0.75 -> 0.8).
float round_to_one_digit(float value, std::string_view file_name);

// Writes "maxmin": the x ticks in E10.4 at canvas width 640 and E11.5 at
// every other width, then the y ticks in E12.6, nine fields to a line.
void write_tick_values(const AxisScale& x_axis, const AxisScale& y_axis, int canvas_width);

// Reads "maxmin" back into the tick labels, the x labels and then the y
// labels, each label the characters of its field blank-padded to 12; then
// deletes the file.
void read_tick_labels(AxisScale& x_axis, AxisScale& y_axis);

}  // namespace graph
