#include <stdexcept>
#include <string>

#include "models/model_groups.hpp"
#include "platform/math/math_functions.hpp"

namespace models {

namespace math = platform::math;

// Stretched exponentials, power laws with a power-law exponent, square-root
// and logarithmic forms, sums of 1/x with a power law or an exponential.
double models_103_127(int model_number, double x, const ParameterValues& parameters) {
    const auto [a, b, c, d, e, f, g] = parameters;
    switch (model_number) {
        case 103: return a * math::exp(b * math::pow_unchecked(x, c)) + d;
        case 104: return (a + b * x) / (c * x + 1.0 + d * (x * x));
        case 105: return a * math::pow_unchecked(x, b * math::pow_unchecked(x, c));
        case 106: return x / (a + b * x + c * math::sqrt(x));
        case 107: return 1.0 / math::pow_unchecked(a + b * (x * x), c);
        case 108: return a * math::pow_unchecked(math::log(x), b) + c;
        case 109: return a * math::log(b + x);
        case 110: return a * math::log(b + x) + c;
        case 111: return a * math::pow_unchecked(x, b) + c * math::exp(d / x);
        case 112: return a / x + b * math::pow_unchecked(x, c);
        case 113: return a / x + b * math::exp(c / x);
        case 114: return a / x + b * math::exp(c * x);
        case 115: return a * x * math::exp(b * x);
        case 116: return a * math::exp(b * x) / x;
        case 117: return a * math::exp(b / x) / x;
        case 118: return a * math::pow_unchecked(x, b * math::pow_unchecked(x, c)) + d;
        case 119: return x / (a + b * x + c * math::sqrt(x)) + d;
        case 120: return 1.0 / math::pow_unchecked(a + b * (x * x), c) + d;
        case 121: return a * math::pow_unchecked(x, b) * math::log(x);
        case 122: return a * math::pow_unchecked(x, b) / math::log(x);
        case 123: return a * math::pow_unchecked(x, b) * math::log(c + x);
        case 124: return a * math::pow_unchecked(x, b) + c * math::exp(d / x) + e;
        case 125: return a / x + b * math::pow_unchecked(x, c) + d;
        case 126: return a / x + b * math::exp(c / x) + d;
        case 127: return a / x + b * math::exp(c * x) + d;
        default: throw std::out_of_range("no built-in model " + std::to_string(model_number) + " in 103 to 127");
    }
}

}  // namespace models
