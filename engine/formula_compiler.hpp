#pragma once

#include "engine/engine_state.hpp"

namespace engine {

// Compiles the state's tokens, from the cursor on the first token, into its
// program by recursive descent; every fault sets the status "error". Tokens
// after the first complete expression are not read.
void compile_formula(EngineState& state);

}  // namespace engine
