#pragma once

// What the data file makes of a graph: a fit of the data points, or the
// function curves of the tool (a histogram among them).

#include <cstdint>
#include <string_view>

namespace graph {

enum class GraphKind { FitGraph, ToolGraph };

// Any data point makes a fit: the rebuild, the loading and the drawing take
// every point count above 0 as data present, and a single point is drawn as
// a fit with them. A file without points makes a tool graph.
constexpr GraphKind graph_kind(std::int32_t point_count) {
    return point_count > 0 ? GraphKind::FitGraph : GraphKind::ToolGraph;
}

// A tool graph is a histogram when the description line of the formula file
// begins with " Histogram" (a blank, then the word, in this letter case).
constexpr bool is_histogram(std::string_view title_line) { return title_line.starts_with(" Histogram"); }

}  // namespace graph
