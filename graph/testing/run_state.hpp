#pragma once

// For tests, which run many passes in one process: the graph library as a
// new run finds it. The program starts its one run with it so already.

namespace graph::testing {

// The record that the shell and the graph window share (window_state) and
// everything the graph window keeps between its calls (graph_state, with
// the pairs the range check last read), each back to its start value.
void reset_graph_run_state();

}  // namespace graph::testing
