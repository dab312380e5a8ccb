// Models 1 to 46: powers and reciprocals of x, straight lines, exponentials
// and logarithms, power laws with a variable exponent, quadratics and their
// reciprocals, two circle-like square-root forms and the bell-shaped
// exponentials. Notation: models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

// Computes y for models 1 to 46 by one switch in which each case returns its formula directly. The
// formulas use a, b and c at most, so the other four parameter entries have no effect here. Calls
// to ln, exp and sqrt can report an error, while power never does.
double models_001_046(int model_number, double x, const ParameterValues& parameters) {
    const double a = parameters[0];
    const double b = parameters[1];
    const double c = parameters[2];
    switch (model_number) {
        case 1: return a;
        case 2: return a*x;
        case 3: return a*square(x);
        case 4: return a/x;
        case 5: return a/square(x);
        case 6: return a*x + b;
        case 7: return a*square(x) + b;
        case 8: return a/x + b;
        case 9: return a/square(x) + b;
        case 10: return a*power(x, b);
        case 11: return a*exp(b*x);
        // The logarithm is raised to b, not x: ln(x) is computed first and its result is the base.
        case 12: return a*power(ln(x), b);
        case 13: return a*exp(b/x);
        case 14: return a*cube(x);
        case 15: return a*fourth_power(x);
        case 16: return 1.0/(a*x + b);
        case 17: return x/(a + b*x);
        case 18: return a*power(b, x);
        case 19: return a*power(b, 1.0/x);
        // The exponent grows with x: for a = 1, b = 3 and x = 2 this is 2^6 = 64.
        case 20: return a*power(x, b*x);
        case 21: return a*power(x, b/x);
        case 22: return a + b*ln(x);
        case 23: return 1.0/(a + b*ln(x));
        case 24: return a*x + b*square(x);
        // The upper half of a circle around (b, 0) with radius sqrt(a): a = 25, b = 3 and x = 6
        // give sqrt(25 - 9) = 4. Farther from b than the radius, sqrt gets a negative argument and
        // reports it.
        case 25: return sqrt(a - square(x - b));
        case 26: return x/(a + b*square(x));
        case 27: return a*power(b, x)*power(x, c);
        case 28: return a*power(b, 1.0/x)*power(x, c);
        case 29: return a*exp(square(x - b)/c);  // no minus sign in the exponent
        case 30: return a*exp(square(ln(x) - b)/c);  // no minus sign in the exponent
        case 31: return 1.0/(a*square(b + x) + c);
        case 32: return a*power(x, b)*power(1.0 - x, c);
        case 33: return a + b/x + c/square(x);
        case 34: return a*x + b*square(x) + c*cube(x);
        case 35: return a + b*x + c/x;
        case 36: return a + b*x + c*square(x);
        case 37: return a*power(x/b, c)*exp(x/b);
        case 38: return 1.0/(a + b*x + c/x);
        case 39: return sqrt(a - b*square(x - c));
        case 40: return a + b*x + c/square(x);
        case 41: return a + b*square(x) + c/x;
        case 42: return a*power(x, b + c*x);
        case 43: return a*power(x, b + c/x);
        // The ln in the exponent is computed before the power, so a bad x is reported there.
        case 44: return a*power(x, b + c*ln(x));
        case 45: return a*power(x, b*x + c*square(x));
        case 46: return a*exp(b*x + c*sqrt(x));
    }
    // Reached only when no case matched, since each case returns.
    no_such_model(model_number);
}

}  // namespace models
