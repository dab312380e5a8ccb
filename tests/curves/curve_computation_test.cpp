// The rules of the curve computation that carry their own constants: the
// Student factor, the parameter step and the degrees rule.

#include <array>
#include <charconv>
#include <string>

#include <gtest/gtest.h>

#include "curves/curve_computation.hpp"
#include "tests/support/numeric.hpp"

namespace {

using test_support::same_double;

// Formats with seven significant digits, so a comparison ignores differences in the float that do
// not reach the seventh digit. The general format drops trailing zeros: 2.5f gives "2.5", not
// "2.500000".
std::string seven_digits(float value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 7);
    return std::string(digits.data(), end.ptr);
}

TEST(StudentFactor, GivesTheTellingValues) {
    EXPECT_EQ("14.00306", seven_digits(curves::student_factor(2)));
    EXPECT_EQ("4.528301", seven_digits(curves::student_factor(3)));
    EXPECT_EQ("2.313298", seven_digits(curves::student_factor(10)));
    EXPECT_EQ("2.055212", seven_digits(curves::student_factor(30)));
}

// nu 0: the power is infinite and the reciprocal of its square 0.
TEST(StudentFactor, IsTheConstantAloneForNoDegreesOfFreedom) {
    EXPECT_EQ(1.7046f, curves::student_factor(0));
}

// The literal 5.000000058430487e-08 is 5.0e-8 in single precision, widened to double. At 5.0e-8
// itself the step is still absolute. At 1.0e-7 it falls to about 5.0e-15, and for -2.0 it is
// +1.0e-7, because the magnitude counts and not the sign.
TEST(ParameterStep, IsAbsoluteUpToTheRelativeStepAndRelativeAbove) {
    EXPECT_TRUE(same_double(5.000000058430487e-08, curves::parameter_step(0.0)));
    EXPECT_TRUE(same_double(5.000000058430487e-08, curves::parameter_step(5.0e-8)));
    EXPECT_TRUE(same_double(5.000000058430487e-08, curves::parameter_step(-5.0e-8)));
    EXPECT_EQ(static_cast<float>(1.0e-7 * 5.0e-8), curves::parameter_step(1.0e-7));
    EXPECT_EQ(static_cast<float>(2.0 * 5.0e-8), curves::parameter_step(-2.0));
}

// The first argument is the flag, and any nonzero value sets it, -3 included. The second is the
// model number, where 0 is the user formula and both 59 and 73 belong to the range.
TEST(DegreesRule, AppliesToTheUserFormulaAndModels59To73WhenTheFlagIsSet) {
    EXPECT_TRUE(curves::degrees_rule_applies(1, 0));
    EXPECT_TRUE(curves::degrees_rule_applies(-3, 59));
    EXPECT_TRUE(curves::degrees_rule_applies(1, 73));
    EXPECT_FALSE(curves::degrees_rule_applies(1, 58));
    EXPECT_FALSE(curves::degrees_rule_applies(1, 74));
    EXPECT_FALSE(curves::degrees_rule_applies(0, 0));
    EXPECT_FALSE(curves::degrees_rule_applies(0, 61));
}

// pi in single precision, multiplied first and divided after.
TEST(DegreesRule, ConvertsWithTheSinglePrecisionPi) {
    // The single-precision pi has 24 significant bits, so its product with 180 is exact in double
    // and the division gives that pi back unchanged.
    EXPECT_TRUE(same_double(3.1415927410125732, curves::to_radians(180.0)));
    EXPECT_TRUE(same_double(90.0 * 3.1415927410125732 / 180.0, curves::to_radians(90.0)));
    EXPECT_TRUE(same_double(1.0 * 180.0 / 3.1415927410125732, curves::to_degrees(1.0)));
}

}  // namespace
