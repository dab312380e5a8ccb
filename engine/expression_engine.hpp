#pragma once

// The expression engine: one formula text compiled once into a postfix
// program, then evaluated on a vector of variable values as often as asked.
// There is one engine per process, holding one compiled formula.

#include <span>

#include "platform/text/fixed_text.hpp"

namespace engine {

inline constexpr std::size_t VariableNameLength = 10;
inline constexpr std::size_t FormulaLength = 255;
inline constexpr std::size_t StatusLength = 5;

using VariableName = platform::FixedText<VariableNameLength>;

// Normalises formula in place (capitals lowered, "**" to "^", blanks
// removed, left-adjusted and blank-padded to its length), compiles it with
// the names (name k gives the variable k of evaluate_expression), and writes
// "ok   " or "error" into status.
void parse_expression(std::span<char> formula, std::span<const VariableName> names, std::span<char> status);

// Runs the compiled program on values (value k belongs to name k).
double evaluate_expression(std::span<const double> values);

// Gives back every table and sets the status to "ok   "; a new parse may
// follow.
void release_expression();

}  // namespace engine
