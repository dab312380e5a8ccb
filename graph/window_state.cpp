#include "graph/window_state.hpp"

namespace graph {

WindowState window_state;

}  // namespace graph
