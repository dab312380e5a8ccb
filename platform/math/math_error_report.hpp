#pragma once

// How the elementary functions report an error: the record is filled and the
// installed hook called; the function then answers what this returns.

#include <string_view>

#include "platform/math/math_functions.hpp"

namespace platform::math {

// Fills a MathErrorRecord for a one-argument double-precision function and
// calls the installed hook with the name. Answers the record's result_value
// when the hook set a return code other than 0, otherwise result (also when
// no hook is installed).
double report_math_error(std::string_view name, MathErrorKind kind, double argument, double result);

}  // namespace platform::math
