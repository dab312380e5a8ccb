#pragma once

// Fixed fields and the free-format (list-directed) record, written and read.
// Digits come from std::to_chars / std::from_chars (exact, locale-free,
// correctly rounded, half-even on an exact tie); the layout is ours.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Ew.d: "0.", d digits, "E", the exponent's sign and two digits; a negative
// value as "-." and the rest alike when the field has no room for the 0; an
// exponent of 100 or more in magnitude with three digits and no letter E.
// A value that does not fit fills the field with asterisks.
//   2.5 in E13.7 -> "0.2500000E+01", -4.0 in E11.5 -> "-.40000E+01",
//   1.0e100 in E13.7 -> "0.1000000+101", 2.5 in E7.1 -> "0.2E+01".
std::string format_e(double value, int width, int digits);

// Iw: the integer right-aligned in w characters; asterisks when it does not fit.
std::string format_i(std::int64_t value, int width);

// The free-format forms of one item, as a free-format write puts them after
// the record's leading blank: integers in 12 columns, single precision in a
// 15-column general form with 7 significant digits, double precision in 24
// columns with 15, texts as they are.
std::string list_field(std::int32_t value);
std::string list_field(float value);
std::string list_field(double value);

// Reads a fixed Ew.d field: blanks are ignored, a field of blanks is zero,
// digits without a point take d of them as decimals. nullopt when the field
// does not convert.
std::optional<double> read_e_field(std::string_view field, int digits);

// One number token of the free-format reader: a decimal number with an
// optional sign, an optional point and an optional exponent introduced by
// e, d or q (or by a sign alone). nullopt when the token does not convert.
std::optional<double> parse_real_token(std::string_view token);
std::optional<std::int32_t> parse_integer_token(std::string_view token);

}  // namespace platform
