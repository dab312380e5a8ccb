/*
 * Maps function names to operation codes by comparing the whole token with a fixed table. The
 * compiler asks here before it takes a token as an operand.
 */
#include "engine/opcode.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

// In code order; the lookup tries them in this order.
constexpr std::array<std::pair<std::string_view, Opcode>, 21> FunctionNames{{
    {"sin", Opcode::FnSin},     {"cos", Opcode::FnCos},     {"tan", Opcode::FnTan},
    {"asin", Opcode::FnAsin},   {"acos", Opcode::FnAcos},   {"atan", Opcode::FnAtan},
    {"sinh", Opcode::FnSinh},   {"cosh", Opcode::FnCosh},   {"tanh", Opcode::FnTanh},
    {"sind", Opcode::FnSind},   {"cosd", Opcode::FnCosd},   {"tand", Opcode::FnTand},
    {"log", Opcode::FnLog},     {"log10", Opcode::FnLog10}, {"nint", Opcode::FnNint},
    {"anint", Opcode::FnAnint}, {"aint", Opcode::FnAint},   {"exp", Opcode::FnExp},
    {"sqrt", Opcode::FnSqrt},   {"abs", Opcode::FnAbs},     {"floor", Opcode::FnFloor},
}};

}  // namespace

std::optional<Opcode> function_opcode(std::string_view token) {
    for (const auto& [name, code] : FunctionNames) {
        if (token == name) return code;
    }
    // A token such as "ln" ends up here, and the compiler then tries it as a variable name or a
    // number.
    return std::nullopt;
}

}  // namespace engine
