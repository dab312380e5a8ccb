#pragma once

// Fixed fields and the free-format (list-directed) record, written and read.
// Digits come from std::to_chars / std::from_chars (exact, locale-free,
// correctly rounded, half-even on an exact tie); the layout is ours.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Ew.d (digits at least 1): "0.", d digits, "E", the exponent's sign and two
// digits; a negative value as "-." and the rest alike when the field has no
// room for the 0; an exponent of 100 or more in magnitude with three digits
// and no letter E. A value that does not fit fills the field with asterisks.
// Zero, also -0.0, is "0.000...E+00" without a sign. NaN and infinities are
// written right-aligned as "NaN", "Infinity" and "-Infinity" ("Inf" and
// "-Inf" in fields too narrow for the long form).
//   2.5 in E13.7 -> "0.2500000E+01", -4.0 in E11.5 -> "-.40000E+01",
//   1.0e100 in E13.7 -> "0.1000000+101", 2.5 in E7.1 -> "0.2E+01".
std::string format_e(double value, int width, int digits);

// Iw: the integer right-aligned in w characters; asterisks when it does not fit.
std::string format_i(std::int64_t value, int width);

// The free-format forms of one item, as a free-format write puts them after
// the record's leading blank:
// - integers: I12;
// - single precision: G15.7, that is, when the value rounded to 7 significant
//   digits is at least 0.1 and below 1e7 in magnitude, those digits in F form
//   right-aligned in 11 columns followed by 4 blanks ("   1.000000    ",
//   "  0.5000000    ", "   1234567.    "), otherwise E15.7
//   ("  0.1000000E-01", "  0.0000000E+00");
// - double precision: G24.15 likewise, F form in 20 columns and 4 blanks for
//   0.1 <= |x| < 1e15 after rounding to 15 digits, otherwise E24.15;
// - texts as they are.
std::string list_field(std::int32_t value);
std::string list_field(float value);
std::string list_field(double value);

// Reads a fixed Ew.d field: blanks are ignored, a field of blanks is zero,
// digits without a point take d of them as decimals. nullopt when the field
// does not convert. The single form rounds the field's decimal value
// directly to single precision.
std::optional<double> read_e_field(std::string_view field, int digits);
std::optional<float> read_single_e_field(std::string_view field, int digits);

// One number token of the free-format reader: a decimal number with an
// optional sign, an optional point and an optional exponent introduced by
// e, d or q (or by a sign alone). nullopt when the token does not convert:
// also for words such as "nan" or "infinity", and for a value beyond the
// target's range (a value too small for it reads as zero). An integer token
// is an optional sign and digits only.
std::optional<double> parse_real_token(std::string_view token);
std::optional<float> parse_single_token(std::string_view token);
std::optional<std::int32_t> parse_integer_token(std::string_view token);

}  // namespace platform
