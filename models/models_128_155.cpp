// Models 128 to 155: earlier forms with one more parameter added as a
// constant term, the power of ln(b + x), and the hyperbolic sine and cosine
// forms. Notation: models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

// Computes y for models 128 to 155 from a to d; the last three parameter entries are not read. In
// most cases the added parameter stands outside the whole earlier form, so it shifts the curve up
// or down without changing its shape.
double models_128_155(int model_number, double x, const ParameterValues& parameters) {
    const double a = parameters[0];
    const double b = parameters[1];
    const double c = parameters[2];
    const double d = parameters[3];
    switch (model_number) {
        case 128: return a*power(b, x) + c;
        case 129: return a*power(b, 1.0/x) + c;
        case 130: return a*power(x, b*x) + c;
        case 131: return a*power(x, b/x) + c;
        case 132: return 1.0/(a + b*ln(x)) + c;
        // The shift b lies inside the logarithm, so x = 0 can be used when b is positive: b = 1
        // gives ln(1) = 0.
        case 133: return a*power(ln(b + x), c);
        case 134: return a*power(ln(b + x), c) + d;
        case 135: return a*power(b, x)*power(x, c) + d;
        case 136: return a*power(b, 1.0/x)*power(x, c) + d;
        case 137: return a*exp(square(ln(x) - b)/c) + d;
        case 138: return 1.0/(a*square(b + x) + c) + d;
        case 139: return a*power(x/b, c)*exp(x/b) + d;
        case 140: return a*exp(square(x - b)/c) + d;
        case 141: return 1.0/(a + b*x + c/x) + d;
        case 142: return a*power(x, b + c*x) + d;
        case 143: return a*power(x, b + c/x) + d;
        case 144: return a*power(x, b + c*ln(x)) + d;
        case 145: return a*power(x, b*x + c*square(x)) + d;
        case 146: return a*exp(b*x + c*sqrt(x)) + d;
        case 147: return a*exp(b/x + c*x) + d;
        // The added term is d*x here, while case 149 adds d alone. With a = 1, b = 1, c = 0, d = 2
        // and x = 3 the result is 4 + 6 = 10.
        case 148: return (a + x)/(b + c*x) + d*x;
        case 149: return (a + x)/(b + c*square(x)) + d;
        case 150:  // model 155 is the same formula
        case 155: return a*sinh(b*x);
        case 151: return a*cosh(b*x);
        // The constant is added after the root: a = 25, b = 3, c = 1 and x = 6 give 4 + 1 = 5.
        case 152: return sqrt(a - square(x - b)) + c;
        case 153: return sqrt(a - b*square(x - c)) + d;
        case 154: return a*cosh(b*x) + c;
    }
    no_such_model(model_number);
}

}  // namespace models
