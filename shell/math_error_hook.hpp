#pragma once

// The routine that the error-reporting elementary functions call on an
// error: it tells the user which function failed and how, then ends the
// program with status 0.

#include <cstdint>
#include <string_view>

#include "platform/math/math_functions.hpp"

namespace shell {

// name: blank-padded, its first name_length characters count. Sets
// return_code to 1; never returns.
[[noreturn]] void math_error_hook(std::string_view name, std::int16_t& name_length,
                                  platform::math::MathErrorRecord& record, std::int16_t& return_code);

}  // namespace shell
