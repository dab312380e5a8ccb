#pragma once

namespace graph {

// One pass of the graph window, by window_state.graph_mode.
void draw_graph();

}  // namespace graph
