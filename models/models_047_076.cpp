// Models 47 to 76: forms in 1/x and x, rational forms, the polynomials of
// degree 3 to 6, sums and differences of exponentials and power laws, the
// trigonometric models 59 to 73 (x in radians: the builder converts degrees
// before the formula sees x) and three earlier forms with a constant added.
// Notation: models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

namespace {

// a*exp(b*x) + c*exp(d*x), with exp(d*x) computed (and able to report) first.
double exponential_pair(double a, double b, double c, double d, double x) {
    const double exp_dx = exp(d*x);
    const double exp_bx = exp(b*x);
    return a*exp_bx + c*exp_dx;
}

// a*cos(d + e*x) + b*cos(d + 2*e*x) + c*cos(d + 3*e*x), the cosines computed
// in the order cos(d + 2*e*x), cos(d + e*x), cos(d + 3*e*x).
double shifted_cosine_sum(double a, double b, double c, double d, double e, double x) {
    const double cos_2ex = cos(d + 2.0*e*x);
    const double cos_ex = cos(d + e*x);
    const double cos_3ex = cos(d + 3.0*e*x);
    return a*cos_ex + b*cos_2ex + c*cos_3ex;
}

}  // namespace

double models_047_076(int model_number, double x, const ParameterValues& parameters) {
    const auto [a, b, c, d, e, f, g] = parameters;
    switch (model_number) {
        case 47: return a*exp(b/x + c*x);
        case 48: return (a + x)/(b + c*x);
        case 49: return (a + x)/(b + c*square(x));
        case 50: return a + b*x + c*square(x) + d*cube(x);
        case 51: return a + b*x + c*square(x) + d*cube(x) + e*fourth_power(x);
        case 52: return a + b*x + c*square(x) + d*cube(x) + e*fourth_power(x) + f*fifth_power(x);
        case 53: return a + b*x + c*square(x) + d*cube(x) + e*fourth_power(x) + f*fifth_power(x) + g*sixth_power(x);
        case 54: return exponential_pair(a, b, c, d, x);
        case 55: {
            const double exp_cx = exp(c*x);  // computed before exp(b*x)
            const double exp_bx = exp(b*x);
            return a*(exp_bx - exp_cx);
        }
        case 56: return a*power(x, b) + c*power(x, d);
        case 57: return a + b*exp(c*x);
        case 58: return a*(1.0 - exp(b*x));
        case 59: return a*cos(b*x);
        case 60: return a*cos(b*x + c);
        case 61: return a*sin(b*x);
        case 62: return a*sin(b*x + c);
        case 63: return a*tan(b*x);
        case 64: return a*tan(b*x + c);
        case 65: return a*acos(b*x) + c;
        case 66: return a*atan(b*x) + c;
        case 67: return a*asin(b*x) + c;
        case 68: return a*tan(b*x + c) + d;
        case 69: return a*sin(b*x + c) + d;
        case 70: return a*cos(b*x + c) + d;
        case 71: {
            const double cos_2dx = cos(2.0*d*x);  // then cos(d*x), then cos(3*d*x)
            const double cos_dx = cos(d*x);
            const double cos_3dx = cos(3.0*d*x);
            return a*cos_dx + b*cos_2dx + c*cos_3dx;
        }
        case 72: return shifted_cosine_sum(a, b, c, d, e, x);
        case 73: return shifted_cosine_sum(a, b, c, d, e, x) + f;
        case 74: return a*power(x, b) + c;
        case 75: return a*power(x, b) + c*power(x, d) + e;
        case 76: return exponential_pair(a, b, c, d, x) + e;
    }
    no_such_model(model_number);
}

}  // namespace models
