// evaluate_expression: one pass over the compiled codes on the value stack.

#include <cstdint>
#include <limits>
#include <span>

#include "engine/engine_state.hpp"
#include "engine/expression_engine.hpp"
#include "platform/math/math_functions.hpp"

namespace engine {

namespace math = platform::math;

// Without a program from a successful parse (none compiled yet, the parse
// gave "error", or the tables were given back) the answer is NaN.
double evaluate_expression(std::span<const double> values) {
    EngineState& state = engine_state();
    // A successful parse has compiled at least one operand, so past this point the value stack has
    // an entry to return.
    if (!state.program_runnable) return std::numeric_limits<double>::quiet_NaN();

    const Opcode* code = state.program.opcodes.data();
    const Opcode* const end = code + state.program.code_length;
    // Constants carry no index in the code: each PushConstant takes the next one, so this pointer
    // must start at the pool's beginning on every call.
    const double* constant = state.program.constant_pool.data();
    // The index is not checked against values, which must therefore hold at least as many entries
    // as the parse was given names.
    const double* const variable = values.data();
    double* const bottom = state.value_stack.data();
    // For "2-x*3" with x = 5 the codes push 2, 5 and 3; Multiply leaves 2 and 15, and Subtract
    // leaves -13. No depth check is needed: each push comes from its own token and the stack has
    // one entry per token.
    double* next = bottom;  // the entry above the top

    for (; code != end; ++code) {
        switch (*code) {
        case Opcode::PushConstant: *next++ = *constant++; break;
        case Opcode::Negate: next[-1] = -next[-1]; break;
        // After the decrement next[0] is the right operand and next[-1] the left one, which the
        // result replaces. Subtract, Divide and Power depend on this order.
        case Opcode::Add: --next; next[-1] = next[-1] + next[0]; break;
        case Opcode::Subtract: --next; next[-1] = next[-1] - next[0]; break;
        case Opcode::Multiply: --next; next[-1] = next[-1] * next[0]; break;
        case Opcode::Divide: --next; next[-1] = next[-1] / next[0]; break;
        case Opcode::Power: --next; next[-1] = math::pow_unchecked(next[-1], next[0]); break;
        case Opcode::FnSin: next[-1] = math::sin(next[-1]); break;
        case Opcode::FnCos: next[-1] = math::cos(next[-1]); break;
        case Opcode::FnTan: next[-1] = math::tan(next[-1]); break;
        case Opcode::FnAsin: next[-1] = math::asin(next[-1]); break;
        case Opcode::FnAcos: next[-1] = math::acos(next[-1]); break;
        case Opcode::FnAtan: next[-1] = math::atan(next[-1]); break;
        case Opcode::FnSinh: next[-1] = math::sinh(next[-1]); break;
        case Opcode::FnCosh: next[-1] = math::cosh(next[-1]); break;
        case Opcode::FnTanh: next[-1] = math::tanh(next[-1]); break;
        case Opcode::FnSind: next[-1] = math::sind(next[-1]); break;
        case Opcode::FnCosd: next[-1] = math::cosd(next[-1]); break;
        case Opcode::FnTand: next[-1] = math::tand(next[-1]); break;
        case Opcode::FnLog: next[-1] = math::log(next[-1]); break;
        case Opcode::FnLog10: next[-1] = math::log10(next[-1]); break;
        case Opcode::FnNint: next[-1] = math::nint(next[-1]); break;
        case Opcode::FnAnint: next[-1] = math::anint(next[-1]); break;
        case Opcode::FnAint: next[-1] = math::aint(next[-1]); break;
        case Opcode::FnExp: next[-1] = math::exp(next[-1]); break;
        case Opcode::FnSqrt: next[-1] = math::sqrt(next[-1]); break;
        case Opcode::FnAbs: next[-1] = math::abs(next[-1]); break;
        case Opcode::FnFloor: next[-1] = math::floor(next[-1]); break;
        // Code 29 reads values[0], the first name; code 31 reads values[2].
        default: *next++ = variable[static_cast<std::int32_t>(*code) - FirstVariableOpcode]; break;
        }
    }
    // Each operator leaves one value for its operands, so the whole formula ends as the single
    // bottom entry.
    return *bottom;
}

}  // namespace engine
