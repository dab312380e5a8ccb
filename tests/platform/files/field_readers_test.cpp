#include "platform/files/field_formats.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "tests/support/numeric.hpp"

namespace {

struct RealCase {
    const char* token;
    std::optional<double> expected;
};

const RealCase RealTokens[] = {
    {"1", 1.0},
    {"-2", -2.0},
    {"+2.5", 2.5},
    {".5", 0.5},
    {"5.", 5.0},
    {"1.5e-3", 1.5e-3},
    {"1.5E3", 1500.0},
    {"2d+1", 20.0},
    {"2D1", 20.0},
    {"6.02q+23", 6.02e23},
    {"6.02Q23", 6.02e23},
    {"1.5+3", 1500.0},
    {"1.5-3", 1.5e-3},
    {"0.1000000+101", 1.0e100},
    {"-.1250000E+00", -0.125},
    {"-0", -0.0},
    {"1e-400", 0.0},   // too small for a double: zero
    {"-1e-400", -0.0},
    {"1e400", std::nullopt},  // too large: does not convert
    {"", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"e5", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1.5.2", std::nullopt},
    {"2x", std::nullopt},
    {"1,5", std::nullopt},
    {" 1", std::nullopt},
    {"nan", std::nullopt},
    {"NaN", std::nullopt},
    {"inf", std::nullopt},
    {"infinity", std::nullopt},
    {"0x1p3", std::nullopt},
    {"3*1.0", std::nullopt},
    {"1e5x", std::nullopt},
    {"--1", std::nullopt},
};

TEST(ParseRealToken, Cases) {
    for (const RealCase& c : RealTokens) {
        const std::optional<double> value = platform::parse_real_token(c.token);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.token;
        if (value) {
            EXPECT_TRUE(test_support::same_double(*c.expected, *value)) << c.token;
        }
    }
}

TEST(ParseSingleToken, RoundsTheDecimalTextDirectlyToFloat) {
    // 1.00000005960464477539062500000001 lies just above the midpoint between
    // 1 and the next float: direct rounding gives the upper float, while a
    // detour through double (which rounds to the midpoint) would tie to 1.
    const char* above_midpoint = "1.00000005960464477539062500000001";
    EXPECT_EQ(platform::parse_single_token(above_midpoint), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(static_cast<float>(*platform::parse_real_token(above_midpoint)), 1.0f);
    EXPECT_EQ(platform::parse_single_token("0.1"), 0.1f);
    EXPECT_EQ(platform::parse_single_token("1e39"), std::nullopt);
    EXPECT_EQ(platform::parse_single_token("1e-50"), 0.0f);
    EXPECT_EQ(platform::parse_single_token("1e-40"), 1e-40f);  // subnormal kept
    EXPECT_EQ(platform::parse_single_token("nan"), std::nullopt);
}

TEST(ParseIntegerToken, Cases) {
    EXPECT_EQ(platform::parse_integer_token("41"), 41);
    EXPECT_EQ(platform::parse_integer_token("+7"), 7);
    EXPECT_EQ(platform::parse_integer_token("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(platform::parse_integer_token("2147483647"), 2147483647);
    EXPECT_EQ(platform::parse_integer_token("2147483648"), std::nullopt);
    EXPECT_EQ(platform::parse_integer_token("1.5"), std::nullopt);
    EXPECT_EQ(platform::parse_integer_token("1e2"), std::nullopt);
    EXPECT_EQ(platform::parse_integer_token("-"), std::nullopt);
    EXPECT_EQ(platform::parse_integer_token(""), std::nullopt);
    EXPECT_EQ(platform::parse_integer_token("12a"), std::nullopt);
}

struct EFieldCase {
    const char* field;
    int digits;
    std::optional<double> expected;
};

const EFieldCase EFields[] = {
    {"0.2E+01", 1, 2.0},
    {"0.8E+00", 1, 0.8},
    {"0.1000000+101", 7, 1.0e100},
    {"            ", 6, 0.0},  // a field of blanks is zero
    {"", 6, 0.0},
    {" 1 2 3 ", 1, 12.3},      // blanks ignored, one implied decimal
    {"12345", 2, 123.45},
    {"5", 3, 0.005},
    {"-25E+01", 1, -25.0},     // implied decimal, then the exponent
    {"1E39", 6, 1.0e33},
    {"  -.5000  E-01", 4, -0.05},
    {"0.123456E+02", 6, 12.3456},
    {"1.5D2", 6, 150.0},
    {"abc", 6, std::nullopt},
    {"1.5E", 6, std::nullopt},
    {"NaN", 6, std::nullopt},
};

TEST(ReadEField, Cases) {
    for (const EFieldCase& c : EFields) {
        const std::optional<double> value = platform::read_e_field(c.field, c.digits);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << '"' << c.field << '"';
        if (value) {
            EXPECT_TRUE(test_support::same_double(*c.expected, *value)) << '"' << c.field << '"';
        }
    }
}

TEST(ReadEField, SingleFormRoundsDirectly) {
    EXPECT_EQ(platform::read_single_e_field("0.100000E+00", 6), 0.1f);
    EXPECT_EQ(platform::read_single_e_field("      ", 6), 0.0f);
    EXPECT_EQ(platform::read_single_e_field("1.0E+39", 6), std::nullopt);
}

TEST(RoundTrip, E13_7WrittenAndReadBackKeepsSevenDigits) {
    // Bit patterns spread over the whole range of normal doubles, both signs.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int sample = 0; sample < 20000; ++sample) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double value = std::bit_cast<double>(state);
        if (!std::isnormal(value)) continue;
        const std::string field = platform::format_e(value, 13, 7);
        ASSERT_EQ(field.size(), 13u);
        const std::optional<double> back = platform::read_e_field(field, 7);
        ASSERT_TRUE(back.has_value()) << field;
        // Seven significant digits: within half a unit of the seventh digit.
        const double tolerance = std::fabs(value) * 5.0000001e-7;
        EXPECT_LE(std::fabs(*back - value), tolerance) << value << " -> " << field;
        // Writing the value read gives the same field.
        EXPECT_EQ(platform::format_e(*back, 13, 7), field);
        // The free-format reader takes the same field to the same value.
        EXPECT_EQ(platform::parse_real_token(field), back) << field;
    }
}

}  // namespace
