/*
 * Pins down, character by character, the text that the number formatters put into fixed-width
 * fields. Two tables of values and expected texts carry the bulk of the cases, and single checks
 * cover the points where rounding or lack of room changes the form. format_e and format_i take
 * their width from the caller, list_field derives width and form from the type and size of the
 * value, and format_list strings such fields together behind one blank.
 */
#include "platform/files/field_formats.hpp"
#include "platform/files/list_items.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The expected text is exactly width characters long, blanks and asterisks included, so a row with
// another width needs its padding counted anew.
struct ECase {
    double value;
    int width;
    int digits;
    const char* expected;
};

// The mantissa is written as 0.ddd, so the exponent is one higher than in the usual scientific
// form: 2.5 is 0.25 times 10 to the 1. The tightest width that keeps the 0 before the point is
// digits + 6, as 13 for 7 digits; a negative value gives up the 0 for its sign there, and with one
// column fewer -2.5 becomes asterisks. Infinity shrinks to Inf when the long word does not fit.
const ECase ECases[] = {
    // Exact halfway values take the even digit; others round to nearest.
    {2.5, 7, 1, "0.2E+01"},
    {0.75, 7, 1, "0.8E+00"},
    {7.5, 7, 1, "0.8E+01"},
    {0.96, 7, 1, "0.1E+01"},
    {0.25, 7, 1, "0.2E+00"},
    {0.35, 7, 1, "0.3E+00"},  // 0.35 is stored below the half
    {3.5, 7, 1, "0.4E+01"},
    {0.125, 8, 2, "0.12E+00"},
    // Carries into the exponent.
    {0.99999996, 13, 7, "0.1000000E+01"},
    {9.9999999e-11, 13, 7, "0.1000000E-09"},
    {999999.96, 13, 7, "0.1000000E+07"},
    {999999.95, 13, 7, "0.9999999E+06"},  // stored below the half,
    // The curve file, the band and prediction files, the tick labels.
    {2.5, 13, 7, "0.2500000E+01"},
    {-2.5, 13, 7, "-.2500000E+01"},
    {-0.125, 13, 7, "-.1250000E+00"},
    {0.0, 13, 7, "0.0000000E+00"},
    {-0.0, 13, 7, "0.0000000E+00"},
    {2.5, 11, 5, "0.25000E+01"},
    {-4.0, 11, 5, "-.40000E+01"},
    {1.0e-36, 11, 5, "0.10000E-35"},
    {-0.125, 10, 4, "-.1250E+00"},
    {1.0, 12, 6, "0.100000E+01"},
    // Three-digit exponents lose the letter E.
    {1.0e100, 13, 7, "0.1000000+101"},
    {1.0e98, 13, 7, "0.1000000E+99"},
    {1.0e99, 13, 7, "0.1000000+100"},  // 9.99...97e98 rounds up,
    {-1.0e-100, 13, 7, "-.1000000E-99"},
    {-1.0e-101, 13, 7, "-.1000000-100"},
    {1.0e-310, 13, 7, "0.1000000-309"},
    {std::numeric_limits<double>::max(), 13, 7, "0.1797693+309"},
    // Room to spare: blanks in front, the 0 kept for a negative value.
    {-2.5, 15, 7, " -0.2500000E+01"},
    {2.5, 15, 7, "  0.2500000E+01"},
    // No room at all.
    {-2.5, 12, 7, "************"},
    {2.5, 11, 7, "***********"},
    {std::numeric_limits<double>::quiet_NaN(), 13, 7, "          NaN"},
    {std::numeric_limits<double>::infinity(), 13, 7, "     Infinity"},
    {-std::numeric_limits<double>::infinity(), 13, 7, "    -Infinity"},
    {-std::numeric_limits<double>::infinity(), 7, 1, "   -Inf"},
    {std::numeric_limits<double>::infinity(), 2, 1, "**"},
};

TEST(FormatE, Cases) {
    for (const ECase& c : ECases) {
        EXPECT_EQ(platform::format_e(c.value, c.width, c.digits), c.expected)
            << c.value << " in E" << c.width << "." << c.digits;
    }
}

// Widening a float to double is exact, so the extra digits of the second text belong to the stored
// value and are not an error of the formatter.
TEST(FormatE, SinglePrecisionValuesWidenedShowTheirOwnDigits) {
    // 0.1f is 0.100000001490116...: seven digits hide the difference, twelve
    // show it.
    EXPECT_EQ(platform::format_e(0.1f, 13, 7), "0.1000000E+00");
    EXPECT_EQ(platform::format_e(0.1f, 18, 12), "0.100000001490E+00");
}

// The sign takes a column like a digit: -12 fills a width of 3, while -123 would need 4.
TEST(FormatI, RightAlignedOrAsterisks) {
    EXPECT_EQ(platform::format_i(2, 3), "  2");
    EXPECT_EQ(platform::format_i(41, 3), " 41");
    EXPECT_EQ(platform::format_i(500, 3), "500");
    EXPECT_EQ(platform::format_i(1000, 3), "***");
    EXPECT_EQ(platform::format_i(-12, 3), "-12");
    EXPECT_EQ(platform::format_i(-123, 3), "***");
    EXPECT_EQ(platform::format_i(0, 1), "0");
}

struct ListFieldCase {
    double value;
    const char* single_form;  // 15 columns
    const char* double_form;  // 24 columns
};

// The F form keeps 7 significant digits in single and 15 in double precision, with four blanks
// where the exponent would stand. It serves magnitudes from 0.1 up to 1e7 or 1e15, so 1.0e7 is in
// E form as a float and in F form as a double. Zero takes the E form.
const ListFieldCase ListFieldCases[] = {
    {1.0, "   1.000000    ", "    1.00000000000000    "},
    {0.5, "  0.5000000    ", "   0.500000000000000    "},
    {-2.5, "  -2.500000    ", "   -2.50000000000000    "},
    {1234567.0, "   1234567.    ", "    1234567.00000000    "},
    {0.1, "  0.1000000    ", "   0.100000000000000    "},
    {0.01, "  0.1000000E-01", "   0.100000000000000E-01"},
    {1.0e7, "  0.1000000E+08", "    10000000.0000000    "},
    {0.0, "  0.0000000E+00", "   0.000000000000000E+00"},
    {-1.0e-5, " -0.1000000E-04", "  -0.100000000000000E-04"},
    {1.0e15, "  0.1000000E+16", "   0.100000000000000E+16"},
    {1.0e100, "  0.1000000+101", "   0.100000000000000+101"},
};

TEST(ListField, GeneralFormsOfSingleAndDoublePrecision) {
    for (const ListFieldCase& c : ListFieldCases) {
        // 1.0e100 lies beyond the range of float, where the conversion has no defined result, so
        // this row is checked in double precision alone.
        if (c.value != 1.0e100) {
            EXPECT_EQ(platform::list_field(static_cast<float>(c.value)), c.single_form) << c.value;
        }
        EXPECT_EQ(platform::list_field(c.value), c.double_form) << c.value;
    }
}

TEST(ListField, RoundingDecidesBetweenFAndEForm) {
    // The double below 0.1 rounds up to 0.100000000000000: F form; the
    // double below 1e15 rounds up to 1e15: E form.
    EXPECT_EQ(platform::list_field(0.09999999999999999), "   0.100000000000000    ");
    // Seven digits still leave this value below 0.1, so it stays in E form.
    EXPECT_EQ(platform::list_field(0.099999994f), "  0.9999999E-01");
    EXPECT_EQ(platform::list_field(9999999.0f), "   9999999.    ");
    EXPECT_EQ(platform::list_field(999999999999999.9), "   0.100000000000000E+16");
}

TEST(ListField, Integers) {
    EXPECT_EQ(platform::list_field(std::int32_t{250}), "         250");
    // The smallest value is written as a difference because 2147483648 by itself does not fit a
    // 32-bit int.
    EXPECT_EQ(platform::list_field(std::int32_t{-2147483647 - 1}), " -2147483648");
}

TEST(FormatList, OneBlankThenTheFields) {
    // Text goes in at its own length without quotes or padding; the three blanks before 1.500000
    // beyond the text's own belong to the 15-column number field.
    EXPECT_EQ(platform::format_list({std::string_view("X i = "), 1.5f}), " X i =    1.500000    ");
    EXPECT_EQ(platform::format_list({1.5f, 3.0f}), "    1.500000       3.000000    ");
    EXPECT_EQ(platform::format_list({std::int32_t{41}}), "           41");
    EXPECT_EQ(platform::format_list({std::string_view(" 1")}), "  1");
    EXPECT_EQ(platform::format_list({std::string_view("\"Legenda\"")}), " \"Legenda\"");
    // The leading blank belongs to the record and not to its first item, so it is there without
    // items too.
    EXPECT_EQ(platform::format_list({}), " ");
}

}  // namespace
