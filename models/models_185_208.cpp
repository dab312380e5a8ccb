// Models 185 to 208: earlier forms with a logarithmic term added (d*ln(x),
// d*ln(x)^2, c*ln(x), c*ln(x)^2). Where two error-reporting calls stand side
// by side, they are computed into locals in the order that decides which
// one the math-error hook names. Notation: models/formula_notation.hpp.

#include "models/formula_notation.hpp"
#include "models/model_groups.hpp"

namespace models {

double models_185_208(int model_number, double x, const ParameterValues& parameters) {
    const double a = parameters[0];
    const double b = parameters[1];
    const double c = parameters[2];
    const double d = parameters[3];
    switch (model_number) {
        case 185: {
            const double ln_x = ln(x);  // before ln(b + x)
            return a*power(ln(b + x), c) + d*ln_x;
        }
        case 186: {
            const double ln_x = ln(x);  // before ln(b + x)
            return a*power(ln(b + x), c) + d*square(ln_x);
        }
        case 187: return a*power(b, x)*power(x, c) + d*ln(x);
        case 188: return a*power(b, 1.0/x)*power(x, c) + d*ln(x);
        case 189: {
            const double bell = a*exp(square(ln(x) - b)/c);
            return bell + d*ln(x);
        }
        case 190: return 1.0/(a*square(b + x) + c) + d*ln(x);
        case 191: {
            const double growth = a*power(x/b, c)*exp(x/b);
            return growth + d*ln(x);
        }
        case 192: {
            const double bell = a*exp(square(x - b)/c);
            return bell + d*ln(x);
        }
        case 193: return 1.0/(a + b*x + c/x) + d*ln(x);
        case 194: return a*power(x, b + c*x) + d*ln(x);
        case 195: return a*power(x, b + c/x) + d*ln(x);
        // Both calls take ln of the same x, so either may report first.
        case 196: return a*power(x, b + c*ln(x)) + d*ln(x);
        case 197: return a*power(x, b*x + c*square(x)) + d*ln(x);
        case 198: {
            const double growth = a*exp(b*x + c*sqrt(x));
            return growth + d*ln(x);
        }
        case 199: {
            const double growth = a*exp(b/x + c*x);
            return growth + d*ln(x);
        }
        case 200: return (a + x)/(b + c*x) + d*square(ln(x));
        case 201: return (a + x)/(b + c*square(x)) + d*ln(x);
        case 202: {
            const double ln_x = ln(x);  // before sinh
            return a*sinh(b*x) + c*ln_x;
        }
        case 203: {
            const double ln_x = ln(x);  // before cosh
            return a*cosh(b*x) + c*ln_x;
        }
        case 204: {
            const double root = sqrt(a - square(x - b));
            return root + c*ln(x);
        }
        case 205: {
            const double root = sqrt(a - b*square(x - c));
            return root + d*ln(x);
        }
        case 206: {
            const double ln_x = ln(x);  // before cosh
            return a*cosh(b*x) + c*square(ln_x);
        }
        case 207: {
            const double ln_x = ln(x);  // before sinh
            return a*sinh(b*x) + c*square(ln_x);
        }
        case 208: {
            const double ln_x = ln(x);  // before sqrt
            return sqrt(a - b*square(x - c)) + d*square(ln_x);
        }
    }
    no_such_model(model_number);
}

}  // namespace models
