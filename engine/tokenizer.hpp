#pragma once

#include <string_view>

namespace engine {

// Splits the normalised formula into the engine's token list, checks that
// "(" and ")" are equally many, obtains the program's tables and compiles
// the tokens. The outcome is the engine's state: the tokens, and either the
// status "error" or a compiled program.
void tokenize_and_compile(std::string_view text);

}  // namespace engine
