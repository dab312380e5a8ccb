/*
 * Gives the builder its angle conversions, difference step and Student factor as functions without
 * state, rounding to single precision at fixed places that affect the last digits of the results.
 */
#include "curves/curve_computation.hpp"

#include <cmath>

#include "curves/model_routine.hpp"
#include "platform/math/math_functions.hpp"

namespace curves {
namespace {

constexpr std::int32_t FirstTrigonometricModel = 59;
constexpr std::int32_t LastTrigonometricModel = 73;

constexpr double single(float value) { return static_cast<double>(value); }
constexpr double round_to_single(double value) { return static_cast<double>(static_cast<float>(value)); }

}  // namespace

// Any nonzero flag counts; with the flag set, model 59 qualifies and model 53 does not.
bool degrees_rule_applies(std::int32_t degrees_flag, std::int32_t model_number) {
    return degrees_flag != 0 && (model_number == UserFormulaModel ||
                                 (model_number >= FirstTrigonometricModel && model_number <= LastTrigonometricModel));
}

double to_radians(double value) { return value * SinglePrecisionPi / 180.0; }

double to_degrees(double value) { return value * 180.0 / SinglePrecisionPi; }

// The lower bound keeps the step from being 0, since differentiate divides by it: 2.0 gives 1.0e-7
// and 0 gives 5.0e-8.
float parameter_step(double parameter) {
    const double magnitude = std::fabs(parameter);
    if (magnitude <= RelativeStep) return static_cast<float>(RelativeStep);
    return static_cast<float>(magnitude * RelativeStep);
}

float student_factor(std::int32_t nu) {
    // For nu = 30, p is about 0.2809 and u about 1.6888, so the result is 1 / 2.852 + 1.7046 =
    // 2.0552.
    const double p = platform::math::pow_unchecked(static_cast<double>(nu), single(-0.3733f));
    const double u = single(2.4918f) - single(2.8583f) * p;
    const double u_single = round_to_single(u);
    return static_cast<float>(single(1.0f) / (u * u_single) + single(1.7046f));
}

}  // namespace curves
