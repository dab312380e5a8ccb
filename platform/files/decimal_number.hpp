#pragma once

// The number syntax that the files and the dialog fields use, turned into the
// plain form that std::from_chars converts: an optional sign, digits with an
// optional decimal point, and an optional exponent introduced by e, d or q
// (either case) or by its sign alone ("1.5+3" is 1500). Words such as "nan"
// or "infinity", hexadecimal forms and repeat counts are not numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

struct DecimalNumber {
    bool negative = false;
    std::string integer_digits;   // before the point
    std::string fraction_digits;  // after the point
    bool has_point = false;
    bool negative_exponent = false;
    std::string exponent_digits;  // empty when there is no exponent
};

// The whole text as one number, or nullopt when it is not one.
std::optional<DecimalNumber> scan_decimal_number(std::string_view text);

// A fixed field without a point: its last `digits` digits are the decimals.
void apply_implied_decimals(DecimalNumber& number, int digits);

// The number rounded correctly to the target type. A number beyond the
// type's range does not convert; one too small for it becomes zero of its
// sign.
std::optional<double> to_double(const DecimalNumber& number);
std::optional<float> to_float(const DecimalNumber& number);

// A 32-bit integer: an optional sign and digits only.
std::optional<std::int32_t> to_int32(std::string_view text);

}  // namespace platform::detail
