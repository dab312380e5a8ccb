#pragma once

// The extrapolation dialog: the user gives a new interval (at least the
// data's first to last abscissa) and a number of curve points, 41 to 500.

#include <span>

#include "graph/graph_options.hpp"
#include "graph/plot_data.hpp"

namespace graph {

inline constexpr int MinExtrapolationPoints = 41;

// Replaces each "," by "." up to the last non-blank character; a text of
// fewer than two non-blank characters is left as it is.
void decimal_comma_to_point(std::span<char> text);

// The interval of the data: the first and the last record's abscissa, in
// file order (not the smallest and largest).
void take_data_range(GraphOptions& options, const PlotData& data);

// Asks the dialog again until its three values pass the checks, each failed
// check reported in a message box, the fields then showing the values just
// read. Accepted: true, the values in the graph options. Cancelled: false,
// and extrapolate is 0.
bool ask_extrapolation_range();

}  // namespace graph
