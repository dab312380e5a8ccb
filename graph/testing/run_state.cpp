#include "graph/testing/run_state.hpp"

#include <memory>

#include "graph/graph_state.hpp"
#include "graph/window_state.hpp"

namespace graph::testing {

void reset_graph_run_state() {
    // The shared record holds atomics, which cannot be assigned: it is made
    // again in its place, so that every member takes its start value.
    std::destroy_at(&window_state);
    std::construct_at(&window_state);
    graph_state() = GraphState{};
}

}  // namespace graph::testing
