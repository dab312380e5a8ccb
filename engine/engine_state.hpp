#pragma once

// The engine's single process-wide state: the names, the tokens, the compiler's
// cursor and pending operators, the compiled program and the evaluator's
// stack. Every table is obtained once, by the parse, and kept until
// release_expression.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/expression_engine.hpp"
#include "engine/postfix_program.hpp"
#include "platform/text/fixed_text.hpp"

namespace engine {

using Token = platform::FixedText<FormulaLength>;
using ExpressionStatus = platform::FixedText<StatusLength>;

inline constexpr std::string_view StatusOk = "ok   ";
inline constexpr std::string_view StatusError = "error";

struct EngineState {
    ExpressionStatus expression_status{StatusOk};

    std::vector<VariableName> variable_names;
    std::int32_t name_count = 0;

    std::vector<Token> token_list;
    std::int32_t token_count = 0;

    // Compiler cursor: 0-based index into token_list and the token there
    // without its trailing blanks (empty past the last token).
    std::int32_t token_position = 0;
    std::string_view current_token;

    // Operators waiting for their right operand; a depth is the next free entry.
    std::vector<char> pending_add_ops;
    std::int32_t add_op_depth = 0;
    std::vector<char> pending_mul_ops;
    std::int32_t mul_op_depth = 0;

    PostfixProgram program;
    std::vector<double> value_stack;

    bool tables_held = false;       // a parse obtained the tables and no release followed
    bool program_runnable = false;  // the last parse compiled a program and gave "ok   "
};

EngineState& engine_state();

}  // namespace engine
