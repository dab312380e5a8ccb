#pragma once

// The operation codes of a postfix program. The 28 fixed codes come first;
// every value from FirstVariableOpcode on pushes a variable: 28 + k pushes
// value k (k = 1, 2, ...) of the values handed to the evaluation.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Opcode : std::int32_t {
    PushConstant = 1,
    Negate = 2,
    Add = 3,
    Subtract = 4,
    Multiply = 5,
    Divide = 6,
    Power = 7,
    FnSin = 8,
    FnCos = 9,
    FnTan = 10,
    FnAsin = 11,
    FnAcos = 12,
    FnAtan = 13,
    FnSinh = 14,
    FnCosh = 15,
    FnTanh = 16,
    FnSind = 17,
    FnCosd = 18,
    FnTand = 19,
    FnLog = 20,
    FnLog10 = 21,
    FnNint = 22,
    FnAnint = 23,
    FnAint = 24,
    FnExp = 25,
    FnSqrt = 26,
    FnAbs = 27,
    FnFloor = 28,
};

inline constexpr std::int32_t FirstVariableOpcode = 29;

// The code that pushes variable k (1-based).
constexpr Opcode push_variable(std::int32_t k) { return static_cast<Opcode>(FirstVariableOpcode - 1 + k); }

// The function code whose name is the whole of token, tried from "sin" to
// "floor" in code order; nullopt when the token names no function.
std::optional<Opcode> function_opcode(std::string_view token);

}  // namespace engine
