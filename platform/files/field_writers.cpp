/*
 * Lays out numbers as fixed-width text and joins items into free-format records.
 * significant_digits does the rounding, and e_field or general_field arranges the resulting digits
 * without rounding again. general_field hands zero, non-finite values and magnitudes outside its F
 * range to format_e. right_aligned finally pads the text or replaces it with asterisks.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "platform/files/field_formats.hpp"
#include "platform/files/list_items.hpp"

namespace platform {

namespace {

// A finite value as 0.d1d2...dn x 10^exponent, the n digits rounded
// correctly (half-even on an exact tie) by std::to_chars. Zero has the
// exponent 0.
struct SignificantDigits {
    bool negative;
    std::string digits;
    int exponent;
};

// The value must be finite and count at least 1, since the code relies on finding an "e" and asks
// for count - 1 decimals. 2.5 with 7 digits prints as 2.500000e+00, giving the digits 2500000 and
// the exponent 1.
template <typename Real>
SignificantDigits significant_digits(Real value, int count) {
    // d.ddd...e-xxx: the digits, a point, "e", the sign and up to 3 digits.
    std::string buffer(static_cast<std::size_t>(count) + 8, '\0');
    const Real magnitude = std::fabs(value);
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, count - 1);
    buffer.resize(static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponent_mark = buffer.find('e');
    std::string digits = buffer.substr(0, exponent_mark);
    // With a count of 1 there is no point to remove, as in 2e+00.
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    const char* exponent_text = buffer.data() + exponent_mark + 1;
    // from_chars takes a minus but not a plus, and would leave the exponent at 0.
    if (*exponent_text == '+') ++exponent_text;
    std::from_chars(exponent_text, buffer.data() + buffer.size(), exponent);
    // The exponent grows by one because the point moves in front of the first digit; zero is
    // exempt so that it prints E+00. -0.0 is not below 0 and so loses its sign.
    return {value < 0, digits, magnitude == 0 ? 0 : exponent + 1};
}

std::string right_aligned(const std::string& text, int width) {
    if (width <= 0) return {};
    const auto field = static_cast<std::size_t>(width);
    if (text.size() > field) return std::string(field, '*');
    return std::string(field - text.size(), ' ') + text;
}

std::string decimal_text(int value, std::size_t minimum_digits) {
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value));
    std::string digits(buffer, written.ptr);
    if (digits.size() < minimum_digits) digits.insert(0, minimum_digits - digits.size(), '0');
    return digits;
}

// "Infinity" where the field has room for it, else "Inf"; "NaN".
std::string non_finite_field(double value, int width) {
    if (std::isnan(value)) return right_aligned("NaN", width);
    const std::string sign = value < 0 ? "-" : "";
    const std::string long_form = sign + "Infinity";
    // -Infinity needs 9 columns; a field of 8 gets -Inf, and one narrower than 4 gets asterisks.
    if (static_cast<int>(long_form.size()) <= width) return right_aligned(long_form, width);
    return right_aligned(sign + "Inf", width);
}

// The Ew.d layout of digits already rounded.
std::string e_field(const SignificantDigits& number, int width) {
    const int magnitude = std::abs(number.exponent);
    const char exponent_sign = number.exponent < 0 ? '-' : '+';
    std::string exponent;
    // Dropping the E keeps the exponent part at four characters, so the field's width needs are
    // the same for E+01 and +101.
    if (magnitude <= 99) {
        exponent = std::string("E") + exponent_sign + decimal_text(magnitude, 2);  // 2.5 -> E+01
    } else {
        exponent = exponent_sign + decimal_text(magnitude, 3);  // 1.0e100 -> +101
    }
    const std::string sign = number.negative ? "-" : "";
    const std::string body = "." + number.digits + exponent;
    const std::string with_zero = sign + "0" + body;
    // -4.0 in E11.5 would take 12 characters with the leading 0, so the 0 goes and 11 remain.
    if (static_cast<int>(with_zero.size()) <= width) return right_aligned(with_zero, width);
    return right_aligned(sign + body, width);  // -4.0 in E11.5 -> -.40000E+01
}

// Gw.d with a two-digit exponent: F form followed by 4 blanks when the value
// rounded to d digits lies in [0.1, 10^d), else Ew.d.
template <typename Real>
std::string general_field(Real value, int width, int digits) {
    constexpr int ExponentRoom = 4;
    if (std::isfinite(value) && value != 0) {
        const SignificantDigits number = significant_digits(value, digits);
        // The test uses the exponent after rounding, so a carry counts: the double
        // 0.09999999999999999 rounds at 15 digits to 0.100000000000000, has exponent 0 and takes
        // the F form.
        if (number.exponent >= 0 && number.exponent <= digits) {
            const auto whole_count = static_cast<std::size_t>(number.exponent);
            const std::string whole = whole_count == 0 ? "0" : number.digits.substr(0, whole_count);
            // The exponent is the number of digits before the point: 1234.5 at 7 digits is 1234500
            // with exponent 4, giving 1234.500.
            const std::string f_form = (number.negative ? "-" : "") + whole + "." + number.digits.substr(whole_count);
            return right_aligned(f_form, width - ExponentRoom) + std::string(ExponentRoom, ' ');  // 1.0 -> "   1.000000    "
        }
    }
    // Widening a float to double is exact, so format_e rounds the same value.
    return format_e(static_cast<double>(value), width, digits);  // 0.01 -> "  0.1000000E-01"
}

}  // namespace

std::string format_e(double value, int width, int digits) {
    // A negative width is raised to 0 before it becomes an unsigned length.
    if (digits < 1) return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
    if (!std::isfinite(value)) return non_finite_field(value, width);
    return e_field(significant_digits(value, digits), width);
}

std::string format_i(std::int64_t value, int width) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return right_aligned(std::string(buffer, written.ptr), width);
}

std::string list_field(std::int32_t value) { return format_i(value, 12); }
std::string list_field(float value) { return general_field(value, 15, 7); }
std::string list_field(double value) { return general_field(value, 24, 15); }

// Items follow the leading blank with no separator; the gaps between numbers come from their field
// widths, and adjacent texts run together. An empty list gives a single blank.
std::string format_list(std::initializer_list<WriteItem> items) {
    std::string record = " ";
    for (const WriteItem& item : items) {
        std::visit(
            [&record](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
                    record += value;
                } else {
                    record += list_field(value);
                }
            },
            item);
    }
    return record;
}

}  // namespace platform
