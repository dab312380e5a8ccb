/*
 * Sends a model number to the group function whose range holds it and turns a number outside 1 to
 * 208 into an exception.
 */
#include "models/model_library.hpp"

#include <stdexcept>
#include <string>

#include "models/model_groups.hpp"

namespace models {

void no_such_model(int model_number) {
    throw std::out_of_range("no built-in model " + std::to_string(model_number));
}

double evaluate_builtin_model(int model_number, double x, const ParameterValues& parameters) {
    if (model_number < 1) no_such_model(model_number);
    // The tests run upward, so each needs only its upper bound: 77 fails the test for 76, passes
    // the one for 102 and goes to models_077_102.
    if (model_number <= 46) return models_001_046(model_number, x, parameters);
    if (model_number <= 76) return models_047_076(model_number, x, parameters);
    if (model_number <= 102) return models_077_102(model_number, x, parameters);
    if (model_number <= 127) return models_103_127(model_number, x, parameters);
    if (model_number <= 155) return models_128_155(model_number, x, parameters);
    if (model_number <= 184) return models_156_184(model_number, x, parameters);
    if (model_number <= BuiltInModelCount) return models_185_208(model_number, x, parameters);
    no_such_model(model_number);
}

}  // namespace models
