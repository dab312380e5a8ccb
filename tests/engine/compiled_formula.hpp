#pragma once

// Compiling one formula in a test: a fresh engine, the model routine's nine
// names, and everything the parse left behind.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_state.hpp"
#include "engine/expression_engine.hpp"

namespace engine_test {

using engine::Opcode;

// The codes that push the model routine's names.
inline constexpr Opcode X = engine::push_variable(1);
inline constexpr Opcode X1 = engine::push_variable(2);
inline constexpr Opcode A = engine::push_variable(3);
inline constexpr Opcode B = engine::push_variable(4);
inline constexpr Opcode C = engine::push_variable(5);
inline constexpr Opcode D = engine::push_variable(6);

inline const std::vector<engine::VariableName>& model_variable_names() {
    static const std::vector<engine::VariableName> names = [] {
        std::vector<engine::VariableName> table;
        for (std::string_view name : {"x", "x1", "a", "b", "c", "d", "e", "f", "g"}) table.emplace_back(name);
        return table;
    }();
    return names;
}

struct CompiledFormula {
    std::string normalised;  // the caller's text after the parse, all L characters
    std::string status;
    std::vector<std::string> tokens;
    std::vector<Opcode> opcodes;
    std::vector<double> constants;
};

// Gives back the tables of any earlier parse, then parses formula as a text
// of length characters (blank-padded).
inline CompiledFormula compile(std::string_view formula, std::size_t length = engine::FormulaLength,
                               const std::vector<engine::VariableName>& names = model_variable_names()) {
    engine::release_expression();
    CompiledFormula result;
    result.normalised = std::string(formula);
    result.normalised.resize(length, ' ');
    result.status = std::string(engine::StatusLength, '?');
    engine::parse_expression(result.normalised, names, result.status);

    const engine::EngineState& state = engine::engine_state();
    for (const auto& token : state.token_list) result.tokens.emplace_back(token.trimmed());
    const auto& program = state.program;
    result.opcodes.assign(program.opcodes.begin(), program.opcodes.begin() + program.code_length);
    result.constants.assign(program.constant_pool.begin(), program.constant_pool.begin() + program.constant_count);
    return result;
}

// The model routine's values: the abscissa twice, then a to g.
inline std::array<double, 9> model_values(double x, std::array<double, 7> parameters = {}) {
    return {x, x, parameters[0], parameters[1], parameters[2], parameters[3],
            parameters[4], parameters[5], parameters[6]};
}

}  // namespace engine_test
