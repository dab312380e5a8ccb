#pragma once

// The fixed-size arrays that the builder and the model routine share.

#include <array>

#include "models/model_library.hpp"

namespace curves {

// The capacity of every curve and of every array that holds one.
inline constexpr int MaxCurvePoints = 500;
// The capacity of the fit's independent variables.
inline constexpr int MaxVariables = 7;

using models::MaxParameters;
using models::ParameterValues;

// One value per curve point; entry i - 1 belongs to point i.
using CurveValues = std::array<double, MaxCurvePoints>;

// Entry [k - 1][i - 1] is independent variable k at point i.
using Abscissae = std::array<CurveValues, MaxVariables>;

}  // namespace curves
