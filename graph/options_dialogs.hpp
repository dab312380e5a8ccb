#pragma once

// The options dialog of the full pass: the fit options for a graph with data
// points, the tool options (with the band presence test) for one without.

#include "graph/graph_kind.hpp"

namespace graph {

// Sets the options that the user ticks (they were reset before). Cancelled:
// the file and graph menus enabled with their print, save, zoom and
// superzoom items grayed, and false.
bool ask_graph_options(GraphKind kind);

}  // namespace graph
