#pragma once

// The numbers of the curve and band computation that have a rule of their
// own: the degrees rule, the parameter step of the derivatives and the
// Student factor of the confidence half-width.

#include <cstdint>

namespace curves {

// The relative size of a parameter's step, and its absolute size for
// parameters near zero.
inline constexpr double RelativeStep = 5.0e-8;

// pi in single precision, widened: 3.1415927410125732.
inline constexpr double SinglePrecisionPi = static_cast<double>(3.14159265358979323846f);

// The abscissae are angles in degrees when the fit says so and the model is
// the user's formula or one of the trigonometric models 59 to 73.
bool degrees_rule_applies(std::int32_t degrees_flag, std::int32_t model_number);

// value * pi / 180 and value * 180 / pi, in this order of operations.
double to_radians(double value);
double to_degrees(double value);

// |parameter| * RelativeStep in single precision, or RelativeStep in single
// precision when |parameter| <= RelativeStep.
float parameter_step(double parameter);

// The approximation of the Student t factor for nu degrees of freedom:
// 1 / (u * u') + 1.7046 with u = 2.4918 - 2.8583 * nu^-0.3733 and u' its
// single-precision rounding; nu 2 -> 14.00306, 30 -> 2.055212.
float student_factor(std::int32_t nu);

}  // namespace curves
