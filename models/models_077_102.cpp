#include <stdexcept>
#include <string>

#include "models/model_groups.hpp"
#include "platform/math/math_functions.hpp"

namespace models {

namespace math = platform::math;

namespace {

// a*exp(b*exp(c*x)): the inner exp(c*x) is computed, and can report, first.
double double_exponential(double a, double b, double c, double x) {
    const double inner = math::exp(c * x);
    return a * math::exp(b * inner);
}

// a/(b*x^c + 1)^2, the square being the denominator's base times itself.
double squared_hill(double a, double b, double c, double x) {
    const double base = b * math::pow_unchecked(x, c) + 1.0;
    return a / (base * base);
}

}  // namespace

// Power laws with exponentials, forms in (c - x), double exponentials,
// logistic and Hill-like forms, powers of linear and square-root forms.
double models_077_102(int model_number, double x, const ParameterValues& parameters) {
    const auto [a, b, c, d, e, f, g] = parameters;
    switch (model_number) {
        case 77: return a * math::pow_unchecked(x, b) + c * math::exp(d * x);
        case 78: return a * math::pow_unchecked(x, b) + c * math::exp(d * x) + e;
        case 79: return a * math::pow_unchecked(x, b) * math::pow_unchecked(c - x, d);
        case 80: return double_exponential(a, b, c, x);
        case 81: return a / (b * math::exp(c * x) + 1.0);
        case 82: return a / (b + math::pow_unchecked(x, c));
        case 83: return squared_hill(a, b, c, x);
        case 84: return (a + b * math::pow_unchecked(x, c)) / (math::pow_unchecked(x, c) + d);
        case 85: return math::pow_unchecked(a + b * x, c);
        case 86: return math::pow_unchecked(a + b * math::sqrt(x), c);
        case 87: return 1.0 / (a + b * math::pow_unchecked(x, c));
        case 88: return 1.0 / math::pow_unchecked(a + b * math::exp(c * x), d);
        case 89: return a * math::exp(b / x) + c;
        case 90: return 1.0 / (a * x + b) + c;
        case 91: return x / (a + b * x) + c;
        case 92: return a * math::pow_unchecked(x, b) * math::pow_unchecked(c - x, d) + e;
        case 93: return double_exponential(a, b, c, x) + d;
        case 94: return a / (b * math::exp(c * x) + 1.0) + d;
        case 95: return math::exp(a + b / x + c * math::log(x));
        case 96: return squared_hill(a, b, c, x) + d;
        case 97: return (a + b * math::pow_unchecked(x, c)) / (math::pow_unchecked(x, c) + d) + e;
        case 98: return math::pow_unchecked(a + b * x, c) + d;
        case 99: return math::pow_unchecked(a + b * math::sqrt(x), c) + d;
        case 100: return 1.0 / (a + b * math::pow_unchecked(x, c)) + d;
        case 101: return 1.0 / math::pow_unchecked(a + b * math::exp(c * x), d) + e;
        case 102: return a * math::exp(b * math::pow_unchecked(x, c));
        default: throw std::out_of_range("no built-in model " + std::to_string(model_number) + " in 77 to 102");
    }
}

}  // namespace models
