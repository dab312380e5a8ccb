/*
 * Turns fixed fields and free-format tokens into numbers by way of the shared decimal scanner.
 * Fixed fields first lose their blanks and may gain implied decimals; tokens are scanned as they
 * stand, so a blank inside one makes it fail.
 */
#include <algorithm>

#include "platform/files/decimal_number.hpp"
#include "platform/files/field_formats.hpp"

namespace platform {

namespace {

// The field with its blanks left out, scanned with implied decimals; a field
// of blanks is the number 0.
std::optional<detail::DecimalNumber> scan_e_field(std::string_view field, int digits) {
    std::string packed(field);
    std::erase(packed, ' ');
    std::optional<detail::DecimalNumber> number = detail::scan_decimal_number(packed.empty() ? "0" : packed);
    // Blanks go before the decimals are counted: "1 25" with 2 digits is 125 and then 1.25.
    if (number) detail::apply_implied_decimals(*number, digits);
    return number;
}

}  // namespace

std::optional<double> read_e_field(std::string_view field, int digits) {
    const auto number = scan_e_field(field, digits);
    return number ? detail::to_double(*number) : std::nullopt;
}

std::optional<float> read_single_e_field(std::string_view field, int digits) {
    const auto number = scan_e_field(field, digits);
    // Going straight to float avoids rounding twice, first to double and then to single.
    return number ? detail::to_float(*number) : std::nullopt;
}

std::optional<double> parse_real_token(std::string_view token) {
    const auto number = detail::scan_decimal_number(token);
    return number ? detail::to_double(*number) : std::nullopt;
}

std::optional<float> parse_single_token(std::string_view token) {
    const auto number = detail::scan_decimal_number(token);
    return number ? detail::to_float(*number) : std::nullopt;
}

std::optional<std::int32_t> parse_integer_token(std::string_view token) { return detail::to_int32(token); }

}  // namespace platform
