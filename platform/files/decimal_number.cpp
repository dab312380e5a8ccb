/*
 * Splits number text into a sign, digit strings and an exponent, then converts those parts to
 * binary. scan_decimal_number eats its view from the front through take_sign and take_digits and
 * rejects whatever is left over. apply_implied_decimals may then move the point before to_double
 * or to_float joins the parts into text for std::from_chars. The digits stay text until that one
 * conversion, so rounding happens once. to_int32 works separately, without a DecimalNumber.
 */
#include "platform/files/decimal_number.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace platform::detail {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_exponent_letter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q';
}

// Takes the digits at the front of text and advances past them.
std::string take_digits(std::string_view& text) {
    const auto end = std::find_if_not(text.begin(), text.end(), is_digit);
    std::string digits(text.begin(), end);
    text.remove_prefix(digits.size());
    return digits;
}

// Takes an optional sign at the front of text; true when it is a minus.
bool take_sign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Decimal exponent of the number's leading non-zero digit (1.5 -> 0,
// 0.05 -> -2); a huge exponent saturates. Only called for non-zero numbers.
std::int64_t leading_digit_exponent(const DecimalNumber& number) {
    // The cap stands in for exponents that int64 cannot hold and also limits huge ones that fit,
    // so the negation and sums below cannot overflow.
    constexpr std::int64_t Saturation = std::int64_t{1} << 40;
    std::int64_t exponent = 0;
    const auto& digits = number.exponent_digits;
    if (!digits.empty() && std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc{}) {
        exponent = Saturation;
    }
    exponent = std::min(exponent, Saturation);
    if (number.negative_exponent) exponent = -exponent;
    const std::string all_digits = number.integer_digits + number.fraction_digits;
    const auto first_non_zero = static_cast<std::int64_t>(all_digits.find_first_not_of('0'));
    // 12.34e-5 has the digits 1234, so 2 - 1 - 0 - 5 = -4, as in 1.234e-4.
    return static_cast<std::int64_t>(number.integer_digits.size()) - 1 - first_non_zero + exponent;
}

template <typename Real>
std::optional<Real> convert(const DecimalNumber& number) {
    std::string text = number.integer_digits + "." + number.fraction_digits;
    if (!number.exponent_digits.empty()) {
        text += number.negative_exponent ? "e-" : "e+";
        text += number.exponent_digits;
    }
    Real value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow and underflow with the same error and leaves value unset, so the
    // leading digit's exponent tells them apart: 1e-400 gives -400 and becomes zero, 1e400 gives
    // 400 and does not convert.
    if (error == std::errc::result_out_of_range && leading_digit_exponent(number) < 0) {
        value = Real{0};
    } else if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The sign is applied last because text was built without it; a negative number that
    // underflowed thus becomes -0.0.
    return number.negative ? -value : value;
}

}  // namespace

std::optional<DecimalNumber> scan_decimal_number(std::string_view text) {
    DecimalNumber number;
    number.negative = take_sign(text);
    number.integer_digits = take_digits(text);
    if (!text.empty() && text.front() == '.') {
        number.has_point = true;
        text.remove_prefix(1);
        number.fraction_digits = take_digits(text);
    }
    if (number.integer_digits.empty() && number.fraction_digits.empty()) return std::nullopt;
    if (text.empty()) return number;
    // A letter is consumed, but a bare sign is left in place for take_sign below, which needs it
    // to tell 1.5+3 from 1.5-3.
    if (is_exponent_letter(text.front())) {
        text.remove_prefix(1);
    } else if (text.front() != '+' && text.front() != '-') {
        return std::nullopt;
    }
    number.negative_exponent = take_sign(text);
    number.exponent_digits = take_digits(text);
    if (number.exponent_digits.empty() || !text.empty()) return std::nullopt;
    return number;
}

void apply_implied_decimals(DecimalNumber& number, int digits) {
    if (number.has_point || digits <= 0) return;
    const auto decimals = static_cast<std::size_t>(digits);
    std::string& whole = number.integer_digits;
    // Zeros on the left make up missing decimals: 25 with 3 digits becomes 025, leaving no whole
    // part and the fraction 025, while 12345 with 2 splits into 123 and 45.
    if (whole.size() < decimals) whole.insert(0, decimals - whole.size(), '0');
    number.fraction_digits = whole.substr(whole.size() - decimals);
    whole.resize(whole.size() - decimals);
    number.has_point = true;
}

std::optional<double> to_double(const DecimalNumber& number) { return convert<double>(number); }
std::optional<float> to_float(const DecimalNumber& number) { return convert<float>(number); }

std::optional<std::int32_t> to_int32(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    // from_chars accepts no plus sign, so both signs come off here and only a minus is put back. A
    // second sign fails the digit check.
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), is_digit)) return std::nullopt;
    // Read with the sign so that -2147483648 converts.
    const std::string signed_text = (negative ? "-" : "") + std::string(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(signed_text.data(), signed_text.data() + signed_text.size(), value);
    if (error != std::errc{} || end != signed_text.data() + signed_text.size()) return std::nullopt;
    return value;
}

}  // namespace platform::detail
