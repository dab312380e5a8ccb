// Models 156 to 184: earlier forms with a term in x added (d*x, c*x, d*x^2,
// d*x^3, c*x^2) or, in 183 and 184, c*ln(x). Notation:
// models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

// Computes y for models 156 to 184 as an earlier form plus a term that changes with x, weighted by
// the last parameter the formula uses, c or d. Several cases share the same first part and differ
// only in the power of x in that term, so the case number alone decides between them.
double models_156_184(int model_number, double x, const ParameterValues& parameters) {
    const double a = parameters[0];
    const double b = parameters[1];
    const double c = parameters[2];
    const double d = parameters[3];
    switch (model_number) {
        case 156: return sqrt(a - b*square(x - c)) + d*x;
        case 157: return a*power(x, b/x) + c*x;
        case 158: return 1.0/(a + b*ln(x)) + c*x;
        case 159: return a*power(ln(b + x), c) + d*x;
        case 160: return a*power(ln(b + x), c) + d*square(x);
        case 161: return a*power(b, x)*power(x, c) + d*x;
        case 162: return a*power(b, 1.0/x)*power(x, c) + d*x;
        // The sign of c shapes the first part: a negative c gives a bell that peaks where ln(x)
        // equals b, a positive c makes it rise on both sides.
        case 163: return a*exp(square(ln(x) - b)/c) + d*x;
        case 164: return 1.0/(a*square(b + x) + c) + d*x;
        case 165: return a*power(x/b, c)*exp(x/b) + d*x;
        case 166: return a*exp(square(x - b)/c) + d*x;
        case 167: return 1.0/(a + b*x + c/x) + d*x;
        case 168: return a*power(x, b + c*x) + d*x;
        case 169: return a*power(x, b + c/x) + d*x;
        case 170: return a*power(x, b + c*ln(x)) + d*x;
        case 171: return a*power(x, b*x + c*square(x)) + d*x;
        case 172: return a*exp(b*x + c*sqrt(x)) + d*x;
        case 173: return a*exp(b/x + c*x) + d*x;
        // The added term is quadratic because case 148 already joins the same quotient with d*x.
        case 174: return (a + x)/(b + c*x) + d*square(x);
        case 175: return (a + x)/(b + c*square(x)) + d*x;
        case 176: return a*sinh(b*x) + c*x;
        case 177: return a*cosh(b*x) + c*x;
        case 178: return sqrt(a - square(x - b)) + c*x;
        // Cases 156, 182 and 179 add d times x, x^2 and x^3 to one root. With a = 25, b = 1, c =
        // 3, d = 2 and x = 6 the root is 4 and they give 16, 76 and 436.
        case 179: return sqrt(a - b*square(x - c)) + d*cube(x);
        case 180: return a*cosh(b*x) + c*square(x);
        case 181: return a*sinh(b*x) + c*square(x);
        case 182: return sqrt(a - b*square(x - c)) + d*square(x);
        // Only ln can report here, so the order of the two operands does not matter.
        case 183: return a*power(x, b/x) + c*ln(x);
        // Both calls take ln of the same x, so either may report first.
        case 184: return 1.0/(a + b*ln(x)) + c*ln(x);
    }
    no_such_model(model_number);
}

}  // namespace models
