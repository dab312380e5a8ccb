#pragma once

// The built-in formulas by group, one source per group
// (models/models_NNN_MMM.cpp). Each holds one switch over its model numbers,
// one case per formula written in the notation of formula_notation.hpp, and
// ends with no_such_model after the switch. Each answers y of model_number,
// which lies in its group's range.

#include "models/model_library.hpp"

namespace models {

// A model number that no formula has: a programming error
// (std::out_of_range), since the model routine checks the number first.
[[noreturn]] void no_such_model(int model_number);

double models_001_046(int model_number, double x, const ParameterValues& parameters);
double models_047_076(int model_number, double x, const ParameterValues& parameters);
double models_077_102(int model_number, double x, const ParameterValues& parameters);
double models_103_127(int model_number, double x, const ParameterValues& parameters);
double models_128_155(int model_number, double x, const ParameterValues& parameters);
double models_156_184(int model_number, double x, const ParameterValues& parameters);
double models_185_208(int model_number, double x, const ParameterValues& parameters);

}  // namespace models
