#pragma once

// A compiled formula: operation codes in postfix order and the constants that
// its PushConstant codes take, in the order in which they are pushed.

#include <cstdint>
#include <vector>

#include "engine/opcode.hpp"

namespace engine {

struct PostfixProgram {
    std::vector<Opcode> opcodes;        // token_count entries; the first code_length are the program
    std::int32_t code_length = 0;
    std::vector<double> constant_pool;  // token_count entries; the first constant_count are used
    std::int32_t constant_count = 0;
};

}  // namespace engine
