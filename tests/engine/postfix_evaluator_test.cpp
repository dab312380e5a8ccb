/*
 * Runs formulas through the engine and checks the numbers that come back. compile leaves its
 * program in state the engine holds, and evaluate_expression takes only the values, so an
 * evaluation runs whatever was compiled last. Expected results are either written out or computed
 * in C++ with the same math functions. The error tests install a process-wide hook that throws,
 * and put back nullptr when they end.
 */
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "compiled_formula.hpp"
#include "platform/math/math_functions.hpp"
#include "tests/support/numeric.hpp"

namespace {

namespace math = platform::math;
using engine_test::compile;
using engine_test::model_values;
using test_support::same_double;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Compiles formula (which must parse) and evaluates it once.
double value_of(const std::string& formula, double x = 0.0, std::array<double, 7> parameters = {}) {
    // The status has five characters, so "ok" is padded with three blanks. A failed check does not
    // stop the helper: the evaluation still runs, and the formula is named in the message.
    const auto compiled = compile(formula);
    EXPECT_EQ(compiled.status, "ok   ") << formula;
    const auto values = model_values(x, parameters);
    return engine::evaluate_expression(values);
}

struct ValueCase {
    const char* formula;
    double x;
    double expected;
};

// Operator rules show in the numbers: -x^2 at 3 is -9 because the power binds before the sign, and
// x1*x-x at 4 is 4*4-4 = 12 because x1 carries the same value as x.
TEST(PostfixEvaluator, ComputesExactValues) {
    // In order a to g, so a is 5, b is 3, c is 2 and d is 0.5.
    const std::array<double, 7> p{5, 3, 2, 0.5, 0, 0, 0};
    // anint of 0.49999999999999994 is 1 because adding 0.5 already rounds to 1.0 in double. nint
    // and floor answer the lowest 32-bit integer when the result does not fit, while anint keeps
    // 3e9 as a double. sinh and cosh of 20000 both exceed the double range, so tanh cannot be
    // their plain quotient, which would be NaN.
    const ValueCase cases[] = {
        {"a-b", 0, 2.0},
        {"a/b", 0, 5.0 / 3.0},
        {"a^b", 0, 125.0},
        {"-x^2", 3, -9.0},
        {"2^(-3)", 0, 0.125},
        {"a-(b-(c-d))", 0, 5.0 - (3.0 - (2.0 - 0.5))},
        {"a/(b/(c/d))", 0, 5.0 / (3.0 / (2.0 / 0.5))},
        {"x1*x-x", 4, 12.0},
        {"x/0", 1, Infinity},
        {"x/0", -1, -Infinity},
        {"x/0", 0, NaN},
        {"(0-8)^(1/3)", 0, NaN},
        {"0^(0-1)", 0, Infinity},
        {"nint(2.5)", 0, 3.0},
        {"nint(-2.5)", 0, -3.0},
        {"anint(-0.5)", 0, -1.0},
        {"anint(x)", 0.49999999999999994, 1.0},
        {"aint(-1.7)", 0, -1.0},
        {"floor(-0.5)", 0, -1.0},
        {"nint(3e9)", 0, -2147483648.0},
        {"nint(x/0)", 1, -2147483648.0},
        {"floor(1e10)", 0, -2147483648.0},
        {"anint(3e9)", 0, 3e9},
        {"aint(x/0)", -1, -Infinity},
        {"sind(180)", 0, 0.0},
        {"sind(540)", 0, 0.0},
        {"cosd(450)", 0, 0.0},
        {"cosd(-180)", 0, -1.0},
        {"sind(-90)", 0, -1.0},
        {"tand(45)", 0, 0.9999999999999999},
        {"tanh(20000)", 0, 1.0},
        {"tanh(11357)", 0, 1.0},
        {"abs(-x)", 2, 2.0},
        {"sqrt(x)", 2, std::sqrt(2.0)},
    };
    // same_double rather than ==, since NaN compares unequal to itself and several rows expect it.
    for (const auto& c : cases) EXPECT_TRUE(same_double(c.expected, value_of(c.formula, c.x, p))) << c.formula;
}

// sind(180) is exactly 0 in the table above, but -180 goes through the sine of a rounded pi, which
// leaves a residue of about 1.2e-16. Both bounds matter: the result is not zero, yet it stays
// below 1e-15.
TEST(PostfixEvaluator, ANegativeRemainderIsNotFolded) {
    const double value = value_of("sind(-180)");
    EXPECT_NE(value, 0.0);
    EXPECT_LT(std::abs(value), 1e-15);
}

struct AgreementCase {
    const char* formula;
    // The lambdas call platform::math and not std, because agreement to the bit needs the very
    // functions the engine is compared against.
    std::function<double(double x, const std::array<double, 7>& p)> expected;
};

// The engine agrees to the bit with the same formula written in C++.
TEST(PostfixEvaluator, AgreesWithTheFormulaWrittenInCxx) {
    const AgreementCase cases[] = {
        {"a*x+b", [](double x, auto& p) { return p[0] * x + p[1]; }},
        {"a*exp(-b*x)+c", [](double x, auto& p) { return p[0] * math::exp(-p[1] * x) + p[2]; }},
        {"a/(1+exp(-(x-c)/d))", [](double x, auto& p) { return p[0] / (1 + math::exp(-(x - p[2]) / p[3])); }},
        {"a+b/(1+exp(-(x-c)/d))",
         [](double x, auto& p) { return p[0] + p[1] / (1 + math::exp(-(x - p[2]) / p[3])); }},
        {"a+b*x+c*x^2+d*x^3+e*x^4+f*x^5+g*x^6",
         [](double x, auto& p) {
             // Adds the terms from left to right, as the formula does. Floating-point addition is
             // not associative, so another order, or Horner's scheme, could change the last bits.
             double sum = p[0] + p[1] * x;
             for (int k = 2; k <= 6; ++k) sum = sum + p[k] * math::pow_unchecked(x, k);
             return sum;
         }},
        {"a*sind(b*x+c)+d*cosd(x)-tand(x)",
         [](double x, auto& p) { return p[0] * math::sind(p[1] * x + p[2]) + p[3] * math::cosd(x) - math::tand(x); }},
        {"sqrt(abs(x))*log10(a)/log(b)+atan(x)",
         [](double x, auto& p) {
             return math::sqrt(math::abs(x)) * math::log10(p[0]) / math::log(p[1]) + math::atan(x);
         }},
        {"sinh(x/9)-cosh(x/9)*tanh(c)+asin(d)*acos(d)",
         [](double x, auto& p) {
             return math::sinh(x / 9) - math::cosh(x / 9) * math::tanh(p[2]) + math::asin(p[3]) * math::acos(p[3]);
         }},
        {"sin(x)*cos(a)/tan(b)+nint(x*c)-anint(x)+aint(x)*floor(x)",
         [](double x, auto& p) {
             return math::sin(x) * math::cos(p[0]) / math::tan(p[1]) + math::nint(x * p[2]) - math::anint(x) +
                    math::aint(x) * math::floor(x);
         }},
    };
    // b and d serve as divisors and must not be 0; a and b go into logarithms and must be
    // positive, with b other than 1 so that log(b) is not 0; d must lie within -1 to 1 for asin
    // and acos.
    const std::array<double, 7> p{2.5, 0.75, 1.25, 0.5, -0.125, 0.0625, -0.03125};
    for (const auto& c : cases) {
        // Compiled once and evaluated for six values of x. The status is not checked here: a
        // formula that failed to compile would evaluate to NaN and miss its finite expected value.
        compile(c.formula);
        for (double x : {-7.25, -1.0, 0.0, 0.3, 2.0, 6.5}) {
            const auto values = model_values(x, p);
            EXPECT_TRUE(same_double(c.expected(x, p), engine::evaluate_expression(values))) << c.formula << " x=" << x;
        }
    }
}

// 3*2+1 = 7 and 3*(-1)+1 = -2. The first values are evaluated twice to show that a run leaves the
// program as it found it.
TEST(PostfixEvaluator, RunsTheSameProgramOnNewValues) {
    ASSERT_EQ(compile("a*x+b").status, "ok   ");
    const auto first = model_values(2, {3, 1});
    const auto second = model_values(-1, {3, 1});
    EXPECT_EQ(engine::evaluate_expression(first), 7.0);
    EXPECT_EQ(engine::evaluate_expression(first), 7.0);
    EXPECT_EQ(engine::evaluate_expression(second), -2.0);
}

// With a set to 1, a program that runs answers 1.0, so NaN can only mean that there was nothing to
// run. The two failing texts stop at different stages: "a+" has matching parenthesis counts and
// "(a" does not.
TEST(PostfixEvaluator, AnswersNaNWithoutAProgramFromASuccessfulParse) {
    engine::release_expression();  // as at program start: nothing compiled
    const auto values = model_values(1, {1, 1, 1});
    EXPECT_TRUE(std::isnan(engine::evaluate_expression(values)));

    ASSERT_EQ(compile("a+").status, "error");
    EXPECT_TRUE(std::isnan(engine::evaluate_expression(values)));

    ASSERT_EQ(compile("(a").status, "error");
    EXPECT_TRUE(std::isnan(engine::evaluate_expression(values)));

    ASSERT_EQ(compile("a").status, "ok   ");
    EXPECT_EQ(engine::evaluate_expression(values), 1.0);
    engine::release_expression();
    EXPECT_TRUE(std::isnan(engine::evaluate_expression(values)));
}

// What the installed hook received; the hook does not return.
struct ReportedMathError {
    std::string name;
    std::int32_t error_kind;
};

// Leaves by exception, so control passes out of the math function and through evaluate_expression
// to the catch block of the test, and no substitute result is ever used.
[[noreturn]] void throwing_hook(std::string_view name, std::int16_t& name_length, math::MathErrorRecord& record,
                                std::int16_t& return_code) {
    return_code = 1;
    // Only the first name_length characters belong to the name. They are copied into a string, so
    // the exception does not depend on the caller's buffer.
    throw ReportedMathError{std::string(name.substr(0, static_cast<std::size_t>(name_length))), record.error_kind};
}

// The x/0 rows feed a function a value that the division made without reporting: infinity for x =
// 1 and NaN for x = 0. In the last row the error strikes while 1 and 2 still wait as operands.
TEST(PostfixEvaluator, FunctionErrorsReachTheInstalledHook) {
    const struct {
        const char* formula;
        double x;
        const char* name;
        std::int32_t error_kind;
    } cases[] = {
        {"sqrt(x)", -1, "sqrt", math::DomainError},
        {"log(x)", 0, "log", math::Singularity},
        {"log10(x)", -2, "log10", math::DomainError},
        {"asin(x)", 2, "asin", math::DomainError},
        {"exp(x)", 1000, "exp", math::Overflow},
        {"sind(x/0)", 1, "sind", math::DomainError},
        {"nint(x/0)", 0, "nint", math::DomainError},
        {"1+2*floor(x/0)", 0, "floor", math::DomainError},
    };
    math::install_math_error_hook(throwing_hook);
    for (const auto& c : cases) {
        ASSERT_EQ(compile(c.formula).status, "ok   ") << c.formula;
        const auto values = model_values(c.x);
        try {
            engine::evaluate_expression(values);
            // Reached only if the hook was not called; without this line a missing report would
            // pass unnoticed.
            ADD_FAILURE() << c.formula << " returned";
        } catch (const ReportedMathError& error) {
            EXPECT_EQ(error.name, c.name) << c.formula;
            EXPECT_EQ(error.error_kind, c.error_kind) << c.formula;
        }
    }
    // The hook outlives the test, so it is taken out here; otherwise later evaluations would throw
    // where they are expected to return a value.
    math::install_math_error_hook(nullptr);
}

// A report would throw out of value_of and fail the test. 10^400 overflows to infinity in silence,
// whereas exp(1000) reports Overflow under the same hook.
TEST(PostfixEvaluator, ThePowerNeverReports) {
    math::install_math_error_hook(throwing_hook);
    EXPECT_TRUE(std::isnan(value_of("(0-8)^(1/3)")));
    EXPECT_TRUE(same_double(Infinity, value_of("10^400")));
    math::install_math_error_hook(nullptr);
}

}  // namespace
