/*
 * Builds the shared state on the first call and keeps it.
 */
#include "graph/graph_state.hpp"

namespace graph {

GraphState& graph_state() {
    static GraphState state;
    return state;
}

}  // namespace graph
