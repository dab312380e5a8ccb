// Models 103 to 127: stretched exponentials, a rational form of degree 1 over
// 2, power laws with a power-law exponent, square-root and logarithmic forms,
// sums of 1/x with a power law or an exponential, products and quotients of
// x, exponentials and logarithms, and earlier forms with a constant added.
// Notation: models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

double models_103_127(int model_number, double x, const ParameterValues& parameters) {
    const auto [a, b, c, d, e, f, g] = parameters;
    switch (model_number) {
        case 103: return a*exp(b*power(x, c)) + d;
        case 104: return (a + b*x)/(c*x + 1.0 + d*square(x));
        case 105: return a*power(x, b*power(x, c));
        case 106: return x/(a + b*x + c*sqrt(x));
        case 107: return 1.0/power(a + b*square(x), c);
        case 108: return a*power(ln(x), b) + c;
        case 109: return a*ln(b + x);
        case 110: return a*ln(b + x) + c;
        case 111: return a*power(x, b) + c*exp(d/x);
        case 112: return a/x + b*power(x, c);
        case 113: return a/x + b*exp(c/x);
        case 114: return a/x + b*exp(c*x);
        case 115: return a*x*exp(b*x);
        case 116: return a*exp(b*x)/x;
        case 117: return a*exp(b/x)/x;
        case 118: return a*power(x, b*power(x, c)) + d;
        case 119: return x/(a + b*x + c*sqrt(x)) + d;
        case 120: return 1.0/power(a + b*square(x), c) + d;
        case 121: return a*power(x, b)*ln(x);
        case 122: return a*power(x, b)/ln(x);
        case 123: return a*power(x, b)*ln(c + x);
        case 124: return a*power(x, b) + c*exp(d/x) + e;
        case 125: return a/x + b*power(x, c) + d;
        case 126: return a/x + b*exp(c/x) + d;
        case 127: return a/x + b*exp(c*x) + d;
    }
    no_such_model(model_number);
}

}  // namespace models
