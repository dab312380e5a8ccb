#include "platform/math/math_functions.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "platform/math/math_error_report.hpp"

namespace platform::math {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Int32Minimum = -2147483648.0;
constexpr double Int32Maximum = 2147483647.0;

// At this argument and above, tanh answers exactly 1.
constexpr double TanhSaturation = 11357.0;
// The factor of tand, degrees to radians as one constant.
constexpr double DegreesToRadians = 0.017453292519943295;

double domain_error(std::string_view name, double u) { return report_math_error(name, DomainError, u, NotANumber); }

// A value through a 32-bit integer and back: out of range, infinities and
// NaN included, it becomes -2147483648.
double through_int32(double value) {
    if (!(value >= Int32Minimum && value <= Int32Maximum)) return Int32Minimum;
    return static_cast<double>(static_cast<std::int32_t>(value));
}

// The value of anint: 0.5 added or subtracted, the sum rounded to double,
// then truncated (0.49999999999999994 + 0.5 rounds to 1.0, so it gives 1).
double halves_away_from_zero(double u) {
    if (u > 0.0) return std::trunc(u + 0.5);
    if (u < 0.0) return std::trunc(u - 0.5);
    return u;
}

// A periodic function: only an infinite argument (or NaN) is an error.
template <typename Function>
double periodic(std::string_view name, double u, Function function) {
    if (!std::isfinite(u)) return domain_error(name, u);
    return function(u);
}

// A function whose result can leave the double range for a finite argument.
template <typename Function>
double overflowing(std::string_view name, double u, Function function) {
    if (std::isnan(u)) return domain_error(name, u);
    const double result = function(u);
    if (std::isfinite(u) && std::isinf(result)) return report_math_error(name, Overflow, u, result);
    return result;
}

// The degree forms: r = u rem 360 with the sign of u, the four quarter
// angles exact, every other r through the radian function.
template <typename Function>
double in_degrees(std::string_view name, double u, const double (&quarter_values)[4], Function function) {
    if (!std::isfinite(u)) return domain_error(name, u);
    const double r = std::fmod(u, 360.0);
    if (r == 0.0) return quarter_values[0];
    if (r == 90.0) return quarter_values[1];
    if (r == 180.0) return quarter_values[2];
    if (r == 270.0) return quarter_values[3];
    return function(r * std::numbers::pi / 180.0);
}

template <typename Function>
double logarithm(std::string_view name, double u, Function function) {
    if (std::isnan(u) || u < 0.0) return domain_error(name, u);
    if (u == 0.0) return report_math_error(name, Singularity, u, -std::numeric_limits<double>::infinity());
    return function(u);
}

}  // namespace

double sqrt(double u) {
    if (std::isnan(u) || u < 0.0) return domain_error("sqrt", u);
    return std::sqrt(u);
}

double log(double u) { return logarithm("log", u, [](double v) { return std::log(v); }); }

double log10(double u) { return logarithm("log10", u, [](double v) { return std::log10(v); }); }

double exp(double u) {
    if (std::isnan(u)) return domain_error("exp", u);
    const double result = std::exp(u);
    if (std::isfinite(u) && std::isinf(result)) return report_math_error("exp", Overflow, u, result);
    if (std::isfinite(u) && result < DBL_MIN) return report_math_error("exp", Underflow, u, result);
    return result;
}

double sin(double u) { return periodic("sin", u, [](double v) { return std::sin(v); }); }

double cos(double u) { return periodic("cos", u, [](double v) { return std::cos(v); }); }

double tan(double u) { return periodic("tan", u, [](double v) { return std::tan(v); }); }

double asin(double u) {
    if (!(std::fabs(u) <= 1.0)) return domain_error("asin", u);
    return std::asin(u);
}

double acos(double u) {
    if (!(std::fabs(u) <= 1.0)) return domain_error("acos", u);
    return std::acos(u);
}

double atan(double u) {
    if (std::isnan(u)) return domain_error("atan", u);
    return std::atan(u);
}

double sinh(double u) { return overflowing("sinh", u, [](double v) { return std::sinh(v); }); }

double cosh(double u) { return overflowing("cosh", u, [](double v) { return std::cosh(v); }); }

double tanh(double u) {
    if (std::isnan(u)) return domain_error("tanh", u);
    if (u >= TanhSaturation) return 1.0;
    return std::tanh(u);
}

double sind(double u) {
    static constexpr double quarters[4] = {0.0, 1.0, 0.0, -1.0};
    return in_degrees("sind", u, quarters, [](double radians) { return std::sin(radians); });
}

double cosd(double u) {
    static constexpr double quarters[4] = {1.0, 0.0, -1.0, 0.0};
    return in_degrees("cosd", u, quarters, [](double radians) { return std::cos(radians); });
}

double tand(double u) {
    if (!std::isfinite(u)) return domain_error("tand", u);
    return std::tan(u * DegreesToRadians);
}

double anint(double u) {
    if (std::isnan(u)) return domain_error("nint", u);
    return halves_away_from_zero(u);
}

double nint(double u) {
    if (std::isnan(u)) return report_math_error("nint", DomainError, u, Int32Minimum);
    return through_int32(halves_away_from_zero(u));
}

double aint(double u) { return std::trunc(u); }

double floor(double u) {
    if (std::isnan(u)) return report_math_error("floor", DomainError, u, Int32Minimum);
    return through_int32(std::floor(u));
}

double abs(double u) { return std::fabs(u); }

double pow_unchecked(double base, double exponent) { return std::pow(base, exponent); }

}  // namespace platform::math
