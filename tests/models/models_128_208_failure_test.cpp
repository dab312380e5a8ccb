// Models 128 to 208 at the edges of their domains: which error-reporting
// function the math-error hook hears first, the values that are stored
// silently (infinities, NaN), and the exact values that the formulas give.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "models/model_library.hpp"
#include "platform/math/math_functions.hpp"
#include "tests/support/math_error_capture.hpp"
#include "tests/support/numeric.hpp"

namespace {

using models::ParameterValues;
using platform::math::MathErrorKind;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class ModelFailures : public ::testing::Test {
protected:
    test_support::MathErrorCapture capture;
};

double evaluate(int model, double x, const ParameterValues& parameters) {
    return models::evaluate_builtin_model(model, x, parameters);
}

struct ReportCase {
    int model;
    double x;
    ParameterValues parameters;
    std::string_view name;
    MathErrorKind kind;
    double argument;  // NaN stands for a NaN argument
};

// clang-format off
constexpr ReportCase ReportCases[]{
    // sqrt in 152, 153 where the square exceeds a
    {152, 3.0, {4.0, 0.0, 1.0}, "sqrt", platform::math::DomainError, -5.0},
    {153, 3.0, {4.0, 2.0, 1.0, 1.0}, "sqrt", platform::math::DomainError, -4.0},
    // sqrt(x) before exp: exp(b*x) would overflow
    {146, -1.0, {1.0, -800.0, 1.0, 0.0}, "sqrt", platform::math::DomainError, -1.0},
    {172, -4.0, {1.0, -800.0, 1.0, 0.0}, "sqrt", platform::math::DomainError, -4.0},
    // ln(x) before exp
    {137, 0.0, {1.0, 0.0, 1.0, 0.0}, "log", platform::math::Singularity, 0.0},
    {163, -1.0, {1.0, 0.0, 1.0, 0.0}, "log", platform::math::DomainError, -1.0},
    {133, -2.0, {1.0, 1.0, 2.0}, "log", platform::math::DomainError, -1.0},
    {150, 1000.0, {1.0, 1.0}, "sinh", platform::math::Overflow, 1000.0},
    {151, 1000.0, {1.0, 1.0}, "cosh", platform::math::Overflow, 1000.0},
    // 0/0 reaches exp as NaN
    {147, 0.0, {1.0, 0.0, 1.0, 0.0}, "exp", platform::math::DomainError, NaN},
    {173, 0.0, {1.0, 0.0, 1.0, 0.0}, "exp", platform::math::DomainError, NaN},
    // the power (b/x infinite) comes first and never reports; then ln(0)
    {183, 0.0, {1.0, 1.0, 1.0}, "log", platform::math::Singularity, 0.0},
    // ln(x) before ln(b + x)
    {185, -1.0, {1.0, 0.5, 2.0, 1.0}, "log", platform::math::DomainError, -1.0},
    {186, -1.0, {1.0, 0.5, 2.0, 1.0}, "log", platform::math::DomainError, -1.0},
    // exp before the added ln(x)
    {191, -1000.0, {1.0, -1.0, 1.0, 1.0}, "exp", platform::math::Overflow, 1000.0},
    {191, 0.0, {1.0, 0.0, 1.0, 1.0}, "exp", platform::math::DomainError, NaN},
    {192, -100.0, {1.0, 0.0, 1.0, 1.0}, "exp", platform::math::Overflow, 10000.0},
    {199, -1.0, {1.0, 0.0, -1000.0, 1.0}, "exp", platform::math::Overflow, 1000.0},
    {199, 0.0, {1.0, 0.0, 1.0, 1.0}, "exp", platform::math::DomainError, NaN},
    // sqrt(x) before exp and ln(x)
    {198, -1.0, {1.0, -800.0, 1.0, 1.0}, "sqrt", platform::math::DomainError, -1.0},
    // ln(x) before sinh, cosh and sqrt
    {202, -1000.0, {1.0, 1.0, 1.0}, "log", platform::math::DomainError, -1000.0},
    {203, -1000.0, {1.0, 1.0, 1.0}, "log", platform::math::DomainError, -1000.0},
    {206, -1000.0, {1.0, 1.0, 1.0}, "log", platform::math::DomainError, -1000.0},
    {207, -1000.0, {1.0, 1.0, 1.0}, "log", platform::math::DomainError, -1000.0},
    {208, -1.0, {0.0, 1.0, 0.0, 1.0}, "log", platform::math::DomainError, -1.0},
    // sqrt before ln(x)
    {204, -3.0, {1.0, 0.0, 1.0}, "sqrt", platform::math::DomainError, -8.0},
    {205, -3.0, {1.0, 1.0, 0.0, 1.0}, "sqrt", platform::math::DomainError, -8.0},
};
// clang-format on

TEST_F(ModelFailures, TheHookHearsTheFirstFailingCall) {
    for (const ReportCase& row : ReportCases) {
        capture.clear();
        EXPECT_THROW(evaluate(row.model, row.x, row.parameters), test_support::MathComputationEnded)
            << "model " << row.model;
        ASSERT_EQ(capture.reports().size(), 1u) << "model " << row.model;
        const test_support::MathErrorReport& reported = capture.reports().front();
        EXPECT_EQ(reported.name, row.name) << "model " << row.model;
        EXPECT_EQ(reported.error_kind, row.kind) << "model " << row.model;
        EXPECT_TRUE(test_support::same_double(row.argument, reported.argument)) << "model " << row.model;
    }
}

struct SilentCase {
    int model;
    double x;
    ParameterValues parameters;
    double value;
};

// clang-format off
constexpr SilentCase SilentCases[]{
    // a negative base with an exponent that is not whole
    {128, 0.5, {1.0, -2.0, 0.0}, NaN},
    {133, 0.5, {1.0, 0.0, 0.5}, NaN},             // ln(0.5) below 0
    {139, -1.0, {1.0, 2.0, 0.5, 0.0}, NaN},       // x/b below 0, exp(-0.5) is fine
    {145, -2.0, {1.0, 0.3, 0.0, 0.0}, NaN},
    {187, 2.5, {1.0, -2.0, 1.0, 1.0}, NaN},
    // 0 to a negative power
    {159, 0.0, {1.0, 1.0, -1.0, 1.0}, Infinity},  // ln(1 + 0) = 0
    // divisions by zero
    {129, 0.0, {1.0, 2.0, 0.0}, Infinity},
    {141, 0.0, {1.0, 1.0, 1.0, 0.25}, 0.25},      // 1/(a + 0 + inf) + d
    {147, 0.0, {1.0, 1.0, 1.0, 0.5}, Infinity},   // exp(+inf) is +inf, silently
    {147, 0.0, {1.0, -1.0, 1.0, 0.5}, 0.5},       // exp(-inf) is 0, silently
    {173, 0.0, {1.0, -1.0, 1.0, 0.5}, 0.0},
    {149, 2.0, {1.0, -4.0, 1.0, 0.0}, Infinity},
    {190, 2.0, {1.0, 0.0, -4.0, 1.0}, Infinity},
    {193, 1.0, {-3.0, 1.0, 2.0, 1.0}, Infinity},
    {200, 2.0, {1.0, -2.0, 1.0, 1.0}, Infinity},
    {138, -1.0, {1.0, 1.0, 0.0, 0.0}, Infinity},
};
// clang-format on

TEST_F(ModelFailures, InfinitiesAndNaNFromArithmeticAreStoredWithoutAReport) {
    for (const SilentCase& row : SilentCases) {
        double value = 0.0;
        EXPECT_NO_THROW(value = evaluate(row.model, row.x, row.parameters)) << "model " << row.model;
        EXPECT_TRUE(capture.reports().empty()) << "model " << row.model;
        EXPECT_TRUE(test_support::same_double(row.value, value)) << "model " << row.model;
    }
}

struct ExactCase {
    int model;
    double x;
    ParameterValues parameters;
    double value;
};

// clang-format off
constexpr ExactCase ExactCases[]{
    {152, 0.0, {4.0, 0.0, 1.0}, 3.0},
    {179, 2.0, {1.0, 0.0, 0.0, 2.0}, 17.0},           // 1 + 2*((2*2)*2)
    {148, 0.0, {1.5, 0.25, 3.0, 7.0}, 6.0},            // a/b
    {148, 0.0, {1.0, 3.0, 2.0, 7.0}, 1.0/3.0},
    {154, 0.7, {2.25, 0.0, -0.5}, 1.75},               // a + c
    {154, -31.0, {2.25, 0.0, -0.5}, 1.75},
    {176, 1.3, {5.0, 0.0, 0.7}, 0.7*1.3},              // c*x
    {177, 1.3, {5.0, 0.0, 0.7}, 5.0 + 0.7*1.3},        // a + c*x
    {183, 1.0, {2.75, -3.5, 9.0}, 2.75},               // x^(b/x) = 1 and ln(1) = 0
    {204, 1.0, {10.0, -2.0, 7.25}, 1.0},               // sqrt(10 - 9) + c*0
    {186, 1.0, {3.0, 0.0, 2.0, 5.0}, 0.0},             // both logarithms are 0
};
// clang-format on

TEST_F(ModelFailures, ExactValues) {
    for (const ExactCase& row : ExactCases) {
        EXPECT_TRUE(test_support::same_double(row.value, evaluate(row.model, row.x, row.parameters)))
            << "model " << row.model << " at x = " << row.x;
    }
}

TEST_F(ModelFailures, Models150And155AreTheSameFormula) {
    for (const double x : {-2.5, -0.3, 0.0, 0.8, 4.1}) {
        const ParameterValues parameters{1.7, -0.9};
        EXPECT_TRUE(test_support::same_double(evaluate(150, x, parameters), evaluate(155, x, parameters))) << x;
    }
}

}  // namespace
