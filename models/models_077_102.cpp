// Models 77 to 102: power laws combined with exponentials, the forms in
// (c - x), double exponentials, logistic and Hill-like rational forms in x^c,
// powers of linear and square-root forms, reciprocals of power and
// exponential forms, and earlier forms with a constant added.
// Notation: models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

namespace {

// a*exp(b*exp(c*x)): the inner exp(c*x) is computed, and can report, first.
double double_exponential(double a, double b, double c, double x) {
    const double inner = exp(c*x);
    return a*exp(b*inner);
}

}  // namespace

double models_077_102(int model_number, double x, const ParameterValues& parameters) {
    const auto [a, b, c, d, e, f, g] = parameters;
    switch (model_number) {
        case 77: return a*power(x, b) + c*exp(d*x);
        case 78: return a*power(x, b) + c*exp(d*x) + e;
        case 79: return a*power(x, b)*power(c - x, d);
        case 80: return double_exponential(a, b, c, x);
        case 81: return a/(b*exp(c*x) + 1.0);
        case 82: return a/(b + power(x, c));
        case 83: return a/square(b*power(x, c) + 1.0);
        case 84: return (a + b*power(x, c))/(power(x, c) + d);
        case 85: return power(a + b*x, c);
        case 86: return power(a + b*sqrt(x), c);
        case 87: return 1.0/(a + b*power(x, c));
        case 88: return 1.0/power(a + b*exp(c*x), d);
        case 89: return a*exp(b/x) + c;
        case 90: return 1.0/(a*x + b) + c;
        case 91: return x/(a + b*x) + c;
        case 92: return a*power(x, b)*power(c - x, d) + e;
        case 93: return double_exponential(a, b, c, x) + d;
        case 94: return a/(b*exp(c*x) + 1.0) + d;
        case 95: return exp(a + b/x + c*ln(x));
        case 96: return a/square(b*power(x, c) + 1.0) + d;
        case 97: return (a + b*power(x, c))/(power(x, c) + d) + e;
        case 98: return power(a + b*x, c) + d;
        case 99: return power(a + b*sqrt(x), c) + d;
        case 100: return 1.0/(a + b*power(x, c)) + d;
        case 101: return 1.0/power(a + b*exp(c*x), d) + e;
        case 102: return a*exp(b*power(x, c));
    }
    no_such_model(model_number);
}

}  // namespace models
