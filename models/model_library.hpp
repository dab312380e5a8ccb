#pragma once

// The built-in model formulas y = f(x; a, ..., g), numbered 1 to 208.

#include <array>

namespace models {

inline constexpr int BuiltInModelCount = 208;
inline constexpr int MaxParameters = 7;

// a, b, c, d, e, f, g.
using ParameterValues = std::array<double, MaxParameters>;

// y of the built-in formula model_number (1 to 208) at abscissa x.
// Errors of the error-reporting functions go to the math-error hook.
double evaluate_builtin_model(int model_number, double x, const ParameterValues& parameters);

}  // namespace models
