#pragma once

// What the data file makes of a graph: a fit of the data points, or the
// function curves of the tool (a histogram among them).

#include <cstdint>
#include <string_view>

namespace graph {

enum class GraphKind { FitGraph, ToolGraph };

// More than one data point makes a fit. A file with none or a single point
// makes a tool graph: the tools write at most one point, and a tool graph
// has no fit files to rebuild from. Its single point is drawn as a point,
// while the loading and the line groups treat the graph as a tool graph.
constexpr GraphKind graph_kind(std::int32_t point_count) {
    return point_count > 1 ? GraphKind::FitGraph : GraphKind::ToolGraph;
}

// A tool graph is a histogram when the description line of the formula file
// begins with " Histogram" (a blank, then the word, in this letter case).
constexpr bool is_histogram(std::string_view title_line) { return title_line.starts_with(" Histogram"); }

}  // namespace graph
