#include <stdexcept>
#include <string>

#include "models/model_groups.hpp"
#include "platform/math/math_functions.hpp"

namespace models {

namespace math = platform::math;

namespace {

// a*exp(b*x) + c*exp(d*x), with exp(d*x) computed (and able to report) first.
double exponential_pair(double a, double b, double c, double d, double x) {
    const double exp_dx = math::exp(d * x);
    const double exp_bx = math::exp(b * x);
    return a * exp_bx + c * exp_dx;
}

// a*cos(d + e*x) + b*cos(d + 2*e*x) + c*cos(d + 3*e*x), the cosines computed
// in the order cos(d + 2*e*x), cos(d + e*x), cos(d + 3*e*x).
double shifted_cosine_sum(double a, double b, double c, double d, double e, double x) {
    const double cos_2ex = math::cos(d + 2.0 * e * x);
    const double cos_ex = math::cos(d + e * x);
    const double cos_3ex = math::cos(d + 3.0 * e * x);
    return a * cos_ex + b * cos_2ex + c * cos_3ex;
}

}  // namespace

// Exponential sums, polynomials of degree 3 to 6, power-law sums and the
// trigonometric models (x in radians: the builder converts degrees first).
double models_047_076(int model_number, double x, const ParameterValues& parameters) {
    const auto [a, b, c, d, e, f, g] = parameters;
    switch (model_number) {
        case 47: return a * math::exp(b / x + c * x);
        case 48: return (a + x) / (b + c * x);
        case 49: return (a + x) / (b + c * (x * x));
        case 50: return a + b * x + c * (x * x) + d * ((x * x) * x);
        case 51: return a + b * x + c * (x * x) + d * ((x * x) * x) + e * ((x * x) * (x * x));
        case 52:
            return a + b * x + c * (x * x) + d * ((x * x) * x) + e * ((x * x) * (x * x)) +
                   f * (((x * x) * (x * x)) * x);
        case 53:
            return a + b * x + c * (x * x) + d * ((x * x) * x) + e * ((x * x) * (x * x)) +
                   f * (((x * x) * (x * x)) * x) + g * ((x * x) * ((x * x) * (x * x)));
        case 54: return exponential_pair(a, b, c, d, x);
        case 55: {  // exp(c*x) before exp(b*x)
            const double exp_cx = math::exp(c * x);
            const double exp_bx = math::exp(b * x);
            return a * (exp_bx - exp_cx);
        }
        case 56: return a * math::pow_unchecked(x, b) + c * math::pow_unchecked(x, d);
        case 57: return a + b * math::exp(c * x);
        case 58: return a * (1.0 - math::exp(b * x));
        case 59: return a * math::cos(b * x);
        case 60: return a * math::cos(b * x + c);
        case 61: return a * math::sin(b * x);
        case 62: return a * math::sin(b * x + c);
        case 63: return a * math::tan(b * x);
        case 64: return a * math::tan(b * x + c);
        case 65: return a * math::acos(b * x) + c;
        case 66: return a * math::atan(b * x) + c;
        case 67: return a * math::asin(b * x) + c;
        case 68: return a * math::tan(b * x + c) + d;
        case 69: return a * math::sin(b * x + c) + d;
        case 70: return a * math::cos(b * x + c) + d;
        case 71: {  // cos(2*d*x) first, then cos(d*x), then cos(3*d*x)
            const double cos_2dx = math::cos(2.0 * d * x);
            const double cos_dx = math::cos(d * x);
            const double cos_3dx = math::cos(3.0 * d * x);
            return a * cos_dx + b * cos_2dx + c * cos_3dx;
        }
        case 72: return shifted_cosine_sum(a, b, c, d, e, x);
        case 73: return shifted_cosine_sum(a, b, c, d, e, x) + f;
        case 74: return a * math::pow_unchecked(x, b) + c;
        case 75: return a * math::pow_unchecked(x, b) + c * math::pow_unchecked(x, d) + e;
        case 76: return exponential_pair(a, b, c, d, x) + e;
        default: throw std::out_of_range("no built-in model " + std::to_string(model_number) + " in 47 to 76");
    }
}

}  // namespace models
