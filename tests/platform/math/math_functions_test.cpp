/*
 * Checks the platform's mathematical functions by what they answer and by what they tell an
 * installed error hook. Most checks are rows of tables run by one parameterised test, which calls
 * the function, compares the answer and then compares the entry that recording_hook left in
 * reports. The hook and reports are shared by the whole program, so the fixture installs and
 * clears them before a test and removes the hook afterwards. Separate tests cover a hook that
 * replaces the answer, the name it is given, the absence of a hook, and powers.
 */
#include "platform/math/math_functions.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/numeric.hpp"

namespace {

namespace pm = platform::math;
using test_support::same_double;

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
// The answer expected of nint and floor, as a double, when the argument is NaN or its rounded
// value does not fit 32 bits.
constexpr double Int32Min = -2147483648.0;

// What the hook was told.
struct Report {
    std::string name;
    std::int32_t kind;
    std::int32_t argument_type;
    double argument;
    double result;
};

// Global because the hook is a plain function with no place for a context. SetUp empties it, so
// its size is the number of reports made by the running test.
std::vector<Report> reports;

// The C library's own value at run time (a constant argument would let the
// compiler fold the call with a differently rounded result).
template <typename Function>
double libm(Function function, double argument) {
    volatile double at_run_time = argument;
    return function(at_run_time);
}

// These wrappers fix the double overload. The std names are overloaded, and the template parameter
// of libm could not be deduced from them.
const auto c_exp = [](double v) { return std::exp(v); };
const auto c_sinh = [](double v) { return std::sinh(v); };
const auto c_tanh = [](double v) { return std::tanh(v); };
const auto c_sin = [](double v) { return std::sin(v); };
const auto c_cos = [](double v) { return std::cos(v); };
const auto c_tan = [](double v) { return std::tan(v); };

// Steers recording_hook: 0 leaves the function its own result, any other code makes the hook also
// store answer_value as the result.
std::int16_t answer_code = 0;
double answer_value = 0.0;

void recording_hook(std::string_view name, std::int16_t& name_length, pm::MathErrorRecord& record,
                    std::int16_t& return_code) {
    double result = 0.0;
    // The result has to be copied out first, because set_result below may replace it. Copying the
    // bytes avoids reading the record's storage through a pointer of another type.
    std::memcpy(&result, record.result_value, sizeof result);
    // The name arrives filled with blanks, so only its first name_length characters are kept; a
    // length of 4 gives "acos".
    reports.push_back({std::string(name.substr(0, static_cast<std::size_t>(name_length))), record.error_kind,
                       record.argument_type, record.argument1_double(), result});
    return_code = answer_code;
    if (answer_code != 0) record.set_result(answer_value);
}

class MathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A test may have left entries and a code behind. answer_value needs no reset, as it is
        // read only when the code is not 0.
        reports.clear();
        answer_code = 0;
        pm::install_math_error_hook(recording_hook);
    }
    // Without this, tests that run later in the same program would go on recording into reports.
    void TearDown() override { pm::install_math_error_hook(nullptr); }
};

// One row of the tables. The expected value serves twice, as the function's answer and as the
// result shown to the hook, since recording_hook leaves the result alone in these runs. A row that
// stops after the expected value demands that nothing is reported.
struct Case {
    const char* label;
    double (*function)(double);
    double argument;
    double expected;
    std::optional<pm::MathErrorKind> kind = std::nullopt;  // reported kind, none when silent
    const char* name = "";                                 // reported name
};

// Joins the recording fixture with the parameter, so every row starts with the hook installed and
// no reports.
class MathCase : public MathTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MathCase, AnswersAndReportsAsDocumented) {
    const Case& c = GetParam();
    const double result = c.function(c.argument);
    // A plain comparison would fail for the rows that expect NaN, which is unequal even to itself.
    EXPECT_TRUE(same_double(c.expected, result)) << c.label << "(" << c.argument << ")";
    if (!c.kind) {
        // The message is built only when the expectation fails, and then reports has a first entry
        // to name.
        EXPECT_TRUE(reports.empty()) << c.label << " reported " << reports.front().name;
        return;
    }
    // Has to stop the test on failure, because the lines below read the first entry. It also
    // catches a function that reports the same error twice.
    ASSERT_EQ(reports.size(), 1u) << c.label;
    EXPECT_EQ(reports[0].name, c.name);
    EXPECT_EQ(reports[0].kind, *c.kind);
    EXPECT_EQ(reports[0].argument_type, pm::DoublePrecisionArgument);
    EXPECT_TRUE(same_double(c.argument, reports[0].argument));
    EXPECT_TRUE(same_double(c.expected, reports[0].result));
}

const pm::MathErrorKind Domain = pm::DomainError;

// Minus zero does not count as negative: its root is answered silently, while -3.0, minus infinity
// and NaN are domain errors.
INSTANTIATE_TEST_SUITE_P(
    Roots, MathCase,
    ::testing::Values(Case{"sqrt", pm::sqrt, 4.0, 2.0}, Case{"sqrt", pm::sqrt, -0.0, -0.0},
                      Case{"sqrt", pm::sqrt, Inf, Inf}, Case{"sqrt", pm::sqrt, -3.0, NaN, Domain, "sqrt"},
                      Case{"sqrt", pm::sqrt, -Inf, NaN, Domain, "sqrt"}, Case{"sqrt", pm::sqrt, NaN, NaN, Domain, "sqrt"}));

// Zero of either sign is a singularity answered with minus infinity, while a negative argument is
// a domain error answered with NaN. Infinity passes without a report.
INSTANTIATE_TEST_SUITE_P(
    Logarithms, MathCase,
    ::testing::Values(Case{"log", pm::log, 1.0, 0.0}, Case{"log", pm::log, Inf, Inf},
                      Case{"log", pm::log, 0.0, -Inf, pm::Singularity, "log"},
                      Case{"log", pm::log, -0.0, -Inf, pm::Singularity, "log"},
                      Case{"log", pm::log, -1.0, NaN, Domain, "log"}, Case{"log", pm::log, NaN, NaN, Domain, "log"},
                      Case{"log10", pm::log10, 1000.0, 3.0},
                      Case{"log10", pm::log10, 0.0, -Inf, pm::Singularity, "log10"},
                      Case{"log10", pm::log10, -2.0, NaN, Domain, "log10"}));

// The rows sit on both sides of each limit. The largest double is about e to the 709.78, so exp
// still has a value at 709 and overflows at 710, whereas sinh, being half of that, still has one
// at 710. Underflow is reported as soon as the result is below the smallest normal double, about
// 2.2e-308: exp(-708) is about 3.3e-308 and silent, exp(-709) is about 1.2e-308 and reported
// although not zero. Infinite arguments are exact cases and silent, and tanh goes to 1 without a
// report.
INSTANTIATE_TEST_SUITE_P(
    Exponentials, MathCase,
    ::testing::Values(Case{"exp", pm::exp, 0.0, 1.0}, Case{"exp", pm::exp, -Inf, 0.0}, Case{"exp", pm::exp, Inf, Inf},
                      Case{"exp", pm::exp, 709.0, libm(c_exp, 709.0)},
                      Case{"exp", pm::exp, 710.0, Inf, pm::Overflow, "exp"},
                      Case{"exp", pm::exp, -708.0, libm(c_exp, -708.0)},
                      Case{"exp", pm::exp, -709.0, std::exp(-709.0), pm::Underflow, "exp"},
                      Case{"exp", pm::exp, -800.0, 0.0, pm::Underflow, "exp"},
                      Case{"exp", pm::exp, NaN, NaN, Domain, "exp"},
                      Case{"sinh", pm::sinh, 710.0, libm(c_sinh, 710.0)},
                      Case{"sinh", pm::sinh, -711.0, -Inf, pm::Overflow, "sinh"},
                      Case{"sinh", pm::sinh, Inf, Inf}, Case{"sinh", pm::sinh, NaN, NaN, Domain, "sinh"},
                      Case{"cosh", pm::cosh, 711.0, Inf, pm::Overflow, "cosh"},
                      Case{"cosh", pm::cosh, -Inf, Inf}, Case{"cosh", pm::cosh, NaN, NaN, Domain, "cosh"},
                      Case{"tanh", pm::tanh, 0.5, libm(c_tanh, 0.5)}, Case{"tanh", pm::tanh, 11356.0, libm(c_tanh, 11356.0)},
                      Case{"tanh", pm::tanh, 11357.0, 1.0}, Case{"tanh", pm::tanh, 20000.0, 1.0},
                      Case{"tanh", pm::tanh, Inf, 1.0}, Case{"tanh", pm::tanh, -Inf, -1.0},
                      Case{"tanh", pm::tanh, NaN, NaN, Domain, "tanh"}));

// Size alone is no error, so 1.0e300 gets the C library's value, but an infinite angle is a domain
// error. The inverse functions accept exactly 1 and -1, and acos already refuses the next double
// below -1. Only atan takes infinity.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, MathCase,
    ::testing::Values(Case{"sin", pm::sin, 1.0e300, libm(c_sin, 1.0e300)}, Case{"sin", pm::sin, Inf, NaN, Domain, "sin"},
                      Case{"sin", pm::sin, NaN, NaN, Domain, "sin"}, Case{"cos", pm::cos, -Inf, NaN, Domain, "cos"},
                      Case{"cos", pm::cos, 2.0, libm(c_cos, 2.0)}, Case{"tan", pm::tan, Inf, NaN, Domain, "tan"},
                      Case{"tan", pm::tan, 1.0, libm(c_tan, 1.0)}, Case{"asin", pm::asin, 1.0, std::numbers::pi / 2},
                      Case{"asin", pm::asin, -1.0, -std::numbers::pi / 2},
                      Case{"asin", pm::asin, 2.0, NaN, Domain, "asin"},
                      Case{"asin", pm::asin, NaN, NaN, Domain, "asin"}, Case{"acos", pm::acos, -1.0, std::numbers::pi},
                      Case{"acos", pm::acos, 1.0, 0.0}, Case{"acos", pm::acos, -1.0000000000000002, NaN, Domain, "acos"},
                      Case{"atan", pm::atan, Inf, std::numbers::pi / 2},
                      Case{"atan", pm::atan, -Inf, -std::numbers::pi / 2},
                      Case{"atan", pm::atan, NaN, NaN, Domain, "atan"}));

// Fixes which angles are exact. sind gives exactly 0 at 180 and at 540, which is 180 after a full
// turn, but -180 gets the library's sine of minus pi, which is not quite 0. cosd likewise is exact
// at 90 and 450 but not at -90. sind takes 400 back to 40 before the conversion, while tand
// converts 405 as it stands, and its value at 45 falls just short of 1.
INSTANTIATE_TEST_SUITE_P(
    Degrees, MathCase,
    ::testing::Values(Case{"sind", pm::sind, 0.0, 0.0}, Case{"sind", pm::sind, 90.0, 1.0},
                      Case{"sind", pm::sind, 180.0, 0.0}, Case{"sind", pm::sind, 270.0, -1.0},
                      Case{"sind", pm::sind, 540.0, 0.0}, Case{"sind", pm::sind, -360.0, 0.0},
                      Case{"sind", pm::sind, -90.0, -1.0},
                      Case{"sind", pm::sind, -180.0, libm(c_sin, -180.0 * std::numbers::pi / 180.0)},
                      Case{"sind", pm::sind, 30.0, libm(c_sin, 30.0 * std::numbers::pi / 180.0)},
                      Case{"sind", pm::sind, 400.0, libm(c_sin, 40.0 * std::numbers::pi / 180.0)},
                      Case{"sind", pm::sind, Inf, NaN, Domain, "sind"}, Case{"sind", pm::sind, NaN, NaN, Domain, "sind"},
                      Case{"cosd", pm::cosd, 0.0, 1.0}, Case{"cosd", pm::cosd, 90.0, 0.0},
                      Case{"cosd", pm::cosd, 180.0, -1.0}, Case{"cosd", pm::cosd, 270.0, 0.0},
                      Case{"cosd", pm::cosd, 450.0, 0.0},
                      Case{"cosd", pm::cosd, -90.0, libm(c_cos, -90.0 * std::numbers::pi / 180.0)},
                      Case{"cosd", pm::cosd, -Inf, NaN, Domain, "cosd"},
                      Case{"tand", pm::tand, 45.0, 0.9999999999999999}, Case{"tand", pm::tand, 0.0, 0.0},
                      Case{"tand", pm::tand, 405.0, libm(c_tan, 405.0 * 0.017453292519943295)},
                      Case{"tand", pm::tand, Inf, NaN, Domain, "tand"}, Case{"tand", pm::tand, NaN, NaN, Domain, "tand"}));

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. The 1.0 for 0.49999999999999994 is
// what adding 0.5 in double gives, as that sum rounds up to 1. nint and floor are bound to 32
// bits: 2147483647.4 still fits, 2147483647.5 does not and gives the minimum without a report.
// Only NaN is reported there, and anint does so under the name nint. aint and abs pass NaN on in
// silence.
INSTANTIATE_TEST_SUITE_P(
    Rounding, MathCase,
    ::testing::Values(Case{"anint", pm::anint, 2.5, 3.0}, Case{"anint", pm::anint, -2.5, -3.0},
                      Case{"anint", pm::anint, -0.5, -1.0}, Case{"anint", pm::anint, 0.49999999999999994, 1.0},
                      Case{"anint", pm::anint, 0.0, 0.0}, Case{"anint", pm::anint, 2.4, 2.0},
                      Case{"anint", pm::anint, 3.0e9, 3.0e9}, Case{"anint", pm::anint, Inf, Inf},
                      Case{"anint", pm::anint, -Inf, -Inf}, Case{"anint", pm::anint, NaN, NaN, Domain, "nint"},
                      Case{"nint", pm::nint, 2.5, 3.0}, Case{"nint", pm::nint, -2.5, -3.0},
                      Case{"nint", pm::nint, 2147483647.0, 2147483647.0},
                      Case{"nint", pm::nint, 2147483647.4, 2147483647.0},
                      Case{"nint", pm::nint, 2147483647.5, Int32Min}, Case{"nint", pm::nint, -2147483648.4, Int32Min},
                      Case{"nint", pm::nint, -2147483648.5, Int32Min}, Case{"nint", pm::nint, 3.0e9, Int32Min},
                      Case{"nint", pm::nint, Inf, Int32Min}, Case{"nint", pm::nint, -Inf, Int32Min},
                      Case{"nint", pm::nint, NaN, Int32Min, Domain, "nint"}, Case{"aint", pm::aint, -1.7, -1.0},
                      Case{"aint", pm::aint, 1.7, 1.0}, Case{"aint", pm::aint, Inf, Inf}, Case{"aint", pm::aint, NaN, NaN},
                      Case{"floor", pm::floor, -0.5, -1.0}, Case{"floor", pm::floor, 2.9, 2.0},
                      Case{"floor", pm::floor, -2147483648.0, Int32Min},
                      Case{"floor", pm::floor, 2147483647.9, 2147483647.0},
                      Case{"floor", pm::floor, 2147483648.0, Int32Min}, Case{"floor", pm::floor, 1.0e10, Int32Min},
                      Case{"floor", pm::floor, -Inf, Int32Min}, Case{"floor", pm::floor, NaN, Int32Min, Domain, "floor"},
                      Case{"abs", pm::abs, -2.0, 2.0}, Case{"abs", pm::abs, NaN, NaN}));

TEST_F(MathTest, AHookThatSetsAReturnCodeMakesTheFunctionAnswerItsResultValue) {
    // A code other than 0 makes recording_hook store 42 as the result, and the function must then
    // return that.
    answer_code = 1;
    answer_value = 42.0;
    EXPECT_EQ(pm::sqrt(-1.0), 42.0);
    EXPECT_EQ(pm::log(0.0), 42.0);
    // Left alone, the three calls would answer NaN, minus infinity and the 32-bit minimum, so 42
    // can only have come from the hook.
    EXPECT_EQ(pm::floor(NaN), 42.0);
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(MathTest, TheHookGetsTheNameBlankPaddedWithItsLength) {
    // Static variables can be used in the lambda without a capture, which lets it be passed as a
    // plain function like recording_hook.
    static std::string seen_name;
    static std::int16_t seen_length;
    // Takes the place of the hook that SetUp installed; TearDown removes this one too. It leaves
    // the return code alone, so acos keeps its own result.
    pm::install_math_error_hook([](std::string_view name, std::int16_t& length, pm::MathErrorRecord&, std::int16_t&) {
        seen_name = std::string(name);
        seen_length = length;
    });
    EXPECT_EQ(pm::installed_math_error_hook() == nullptr, false);
    pm::acos(3.0);
    EXPECT_EQ(seen_length, 4);
    EXPECT_EQ(seen_name.substr(0, 4), "acos");
    // From the fifth character on there may be blanks only. The search also finds nothing if the
    // name ends there.
    EXPECT_EQ(seen_name.find_first_not_of(' ', 4), std::string::npos);
}

TEST(MathWithoutHook, FunctionsAnswerTheirOwnResults) {
    // This test has no fixture, so it removes the hook itself and does not rely on what ran
    // before. The errors that would be reported must then still give the ordinary results.
    pm::install_math_error_hook(nullptr);
    EXPECT_TRUE(std::isnan(pm::sqrt(-1.0)));
    EXPECT_EQ(pm::log(0.0), -Inf);
    EXPECT_EQ(pm::nint(NaN), Int32Min);
}

struct PowerCase {
    double base, exponent, expected;
};

TEST_F(MathTest, PowerNeverReports) {
    // The rows hold the errors other functions would report: a negative base with a fraction as
    // exponent, zero to a negative power, overflow for 2 to the 1.0e6 and underflow to 0 for its
    // inverse. The answers must come out right and reports must stay empty.
    const PowerCase cases[] = {{5.0, 3.0, 125.0}, {-8.0, 1.0 / 3.0, NaN}, {0.0, -1.0, Inf},   {-2.0, 2.0, 4.0},
                               {-2.0, 0.5, NaN},  {2.0, 1.0e6, Inf},      {2.0, -1.0e6, 0.0}, {NaN, 1.0, NaN}};
    for (const PowerCase& c : cases) {
        EXPECT_TRUE(same_double(c.expected, pm::pow_unchecked(c.base, c.exponent))) << c.base << "^" << c.exponent;
    }
    EXPECT_TRUE(reports.empty());
}

}  // namespace
