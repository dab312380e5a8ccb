#pragma once

// The built-in formulas by group, one source per group. Each answers y of
// model_number, which lies in its group's range.

#include "models/model_library.hpp"

namespace models {

double models_001_046(int model_number, double x, const ParameterValues& parameters);
double models_047_076(int model_number, double x, const ParameterValues& parameters);
double models_077_102(int model_number, double x, const ParameterValues& parameters);
double models_103_127(int model_number, double x, const ParameterValues& parameters);
double models_128_155(int model_number, double x, const ParameterValues& parameters);
double models_156_184(int model_number, double x, const ParameterValues& parameters);
double models_185_208(int model_number, double x, const ParameterValues& parameters);

}  // namespace models
