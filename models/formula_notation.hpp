#pragma once

// The notation of the built-in formulas, shared by every group source
// (models/models_NNN_MMM.cpp). A formula is written as one C++ expression
// that reads like its row of the model table:
//
// - x and a to g are doubles; the constants 1, 2 and 3 are written 1.0, 2.0
//   and 3.0.
// - C++ binds and groups `*`, `/`, `+` and `-` as the table does (left to
//   right, powers and calls first), so `a + b*x + c*x^2` is written
//   `a + b*x + c*square(x)` and means ((a + (b*x)) + (c*(x*x))).
// - A written whole power is a product computed as one unit, in the grouping
//   below: `x^2` is square(x), `x^3` cube(x), ..., `x^6` sixth_power(x);
//   `(x - b)^2` is square(x - b) and `ln(x)^2` square(ln(x)).
// - A power whose exponent is a letter or a parenthesised expression
//   (`x^b`, `b^(1/x)`, `(a + b*x)^c`) is power(base, exponent), the real
//   power that never reports.
// - ln, sqrt, exp, the trigonometric, inverse trigonometric and hyperbolic
//   functions are the error-reporting functions of platform::math, found
//   here by unqualified lookup inside namespace models (so a stray <cmath>
//   never slips in the silent library versions).
// - The order of the error-reporting calls shows in which function the
//   math-error hook names, since the first error ends the program. A call
//   nested in another's argument always comes first. C++ leaves open which
//   operand of one `+`, `*`, ... is computed first, so where a formula calls
//   two such functions side by side, compute them into named locals in the
//   row's order first:
//       case 54: {
//           const double exp_dx = exp(d*x);  // computed before exp(b*x)
//           const double exp_bx = exp(b*x);
//           return a*exp_bx + c*exp_dx;
//       }

#include "platform/math/math_functions.hpp"

namespace models {

using platform::math::acos;
using platform::math::asin;
using platform::math::atan;
using platform::math::cos;
using platform::math::cosh;
using platform::math::exp;
using platform::math::sin;
using platform::math::sinh;
using platform::math::sqrt;
using platform::math::tan;

// The natural logarithm; its errors are reported under "log".
inline double ln(double u) { return platform::math::log(u); }

// u^v with a letter or parenthesised exponent.
inline double power(double base, double exponent) { return platform::math::pow_unchecked(base, exponent); }

// Written whole powers, each in its fixed grouping.
constexpr double square(double u) { return u * u; }
constexpr double cube(double u) { return (u * u) * u; }
constexpr double fourth_power(double u) { return (u * u) * (u * u); }
constexpr double fifth_power(double u) { return ((u * u) * (u * u)) * u; }
constexpr double sixth_power(double u) { return (u * u) * ((u * u) * (u * u)); }

}  // namespace models
