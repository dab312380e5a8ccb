#pragma once

// The model routine: y at every curve point for one set of parameters, by a
// built-in formula (model numbers 1 to 208) or by the user's own formula
// (model number 0), which it reads from "iteste.npa" and compiles once per
// run.

#include <span>

#include "curves/curve_arrays.hpp"

namespace curves {

inline constexpr int UserFormulaModel = 0;

// Fills model_values[0 .. curve_point_count - 1] from the first variable's
// abscissae; curve_point_count is at most MaxCurvePoints, and 0 or less
// changes nothing. A model_number outside 0 to 208 leaves model_values as
// they are. A user's formula that does not compile ends the program
// silently (exit status 0, the frame closing without asking).
void evaluate_model(int curve_point_count, int model_number, const ParameterValues& parameter_values,
                    CurveValues& model_values, const Abscissae& abscissae);

// Lowers the letters A to Z of the text up to its last non-blank character;
// every other character stays.
void to_lower_case(std::span<char> text);

}  // namespace curves
