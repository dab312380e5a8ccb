// Models 47 to 127 where the arithmetic or the error-reporting functions
// decide the result: which call reports first, what is stored silently, what
// ends the computation, and the exact values that the formulas give.

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "models/model_library.hpp"
#include "platform/math/math_functions.hpp"
#include "tests/support/math_error_capture.hpp"
#include "tests/support/numeric.hpp"

namespace {

using models::ParameterValues;
using platform::math::MathErrorKind;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// --- The order of the error-reporting calls --------------------------------

struct ReportOrderCase {
    int model_number;
    double x;
    ParameterValues parameters;
    std::vector<double> reported_arguments;  // in the order of the reports
    double y;                                // with the answers 1, 10, 100, ...
};

void PrintTo(const ReportOrderCase& order_case, std::ostream* out) { *out << "model " << order_case.model_number; }

class ReportOrder : public ::testing::TestWithParam<ReportOrderCase> {};

// Where the arguments differ, as 900 and 800 do, they show the order by themselves. Where all are
// infinite only y can tell, because the answers differ and each is multiplied by its own weight.
TEST_P(ReportOrder, FollowsTheModelsOrder) {
    const ReportOrderCase& order_case = GetParam();
    // This reaction returns an answer instead of ending the evaluation, so a single run passes
    // through all the reporting calls.
    test_support::MathErrorCapture capture(test_support::MathErrorCapture::Reaction::AnswerPowersOfTen);
    const double y = models::evaluate_builtin_model(order_case.model_number, order_case.x, order_case.parameters);
    const auto& reported_errors = capture.reports();
    // Must stop the test on a wrong count: the loop indexes both lists by the same k.
    ASSERT_EQ(reported_errors.size(), order_case.reported_arguments.size());
    for (std::size_t k = 0; k < reported_errors.size(); ++k) {
        EXPECT_TRUE(test_support::same_double(order_case.reported_arguments[k], reported_errors[k].argument))
            << "report " << k + 1 << " (" << reported_errors[k].name << ")";
    }
    // For model 71 the right order gives 1*10 + 2*1 + 4*100 = 412; calling cos(d*x) before
    // cos(2*d*x) would give 1*1 + 2*10 + 4*100 = 421 with the very same reported arguments.
    EXPECT_TRUE(test_support::same_double(order_case.y, y));
}

// exp overflows for 800 and 900; cos reports every infinite argument. The
// weights 1, 2, 4 of the three cosines tell which cosine received which answer.
const std::vector<ReportOrderCase> report_order_cases{
    // exp(d*x) answers 1, exp(b*x) answers 10: 1*10 + 2*1.
    {54, 1.0, {1.0, 800.0, 2.0, 900.0, 0, 0, 0}, {900.0, 800.0}, 12.0},
    // exp(c*x) answers 1, exp(b*x) answers 10: 1*(10 - 1).
    {55, 1.0, {1.0, 800.0, 900.0, 0, 0, 0, 0}, {900.0, 800.0}, 9.0},
    {76, 1.0, {1.0, 800.0, 2.0, 900.0, 100.0, 0, 0}, {900.0, 800.0}, 112.0},
    // cos(2*d*x) answers 1, cos(d*x) 10, cos(3*d*x) 100: 1*10 + 2*1 + 4*100.
    {71, 1.0, {1.0, 2.0, 4.0, infinity, 0, 0, 0}, {infinity, infinity, infinity}, 412.0},
    {72, 1.0, {1.0, 2.0, 4.0, 0.0, infinity, 0, 0}, {infinity, infinity, infinity}, 412.0},
    {73, 1.0, {1.0, 2.0, 4.0, 0.0, infinity, 1000.0, 0}, {infinity, infinity, infinity}, 1412.0},
    // The inner exp(c*x) reports first and answers 1; exp(b*1) then answers 10.
    {80, 1.0, {3.0, 900.0, 800.0, 0, 0, 0, 0}, {800.0, 900.0}, 30.0},
    {93, 1.0, {3.0, 900.0, 800.0, 5.0, 0, 0, 0}, {800.0, 900.0}, 35.0},
};

INSTANTIATE_TEST_SUITE_P(Models047To127, ReportOrder, ::testing::ValuesIn(report_order_cases),
                         [](const ::testing::TestParamInfo<ReportOrderCase>& info) {
                             // gtest wants unique names, so a model can have only one row in this
                             // list.
                             return "model_" + std::to_string(info.param.model_number);
                         });

// --- Reported errors against values stored silently ------------------------

struct FailureCase {
    // Becomes the name of the test, so it must be unique and hold only letters, digits and
    // underscores.
    std::string label;
    int model_number;
    double x;
    ParameterValues parameters;
    std::string reported_name;  // empty: nothing is reported
    // Not looked at when reported_name is empty; such rows write 0 here.
    std::int32_t error_kind;
    double value_or_argument;   // y when nothing is reported, else the failing argument
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.label; }

class Failure : public ::testing::TestWithParam<FailureCase> {};

// An empty reported_name selects the silent branch, where the value is compared; otherwise the
// evaluation must throw and leave exactly one report.
TEST_P(Failure, IsReportedOrStoredAsTheModelSays) {
    const FailureCase& failure = GetParam();
    test_support::MathErrorCapture capture;
    // A reference, so it also shows the reports made after this line.
    const auto& reported_errors = capture.reports();
    if (failure.reported_name.empty()) {
        // A report here would throw out of the test and fail it before the checks below are
        // reached.
        const double y = models::evaluate_builtin_model(failure.model_number, failure.x, failure.parameters);
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(reported_errors.empty()) << reported_errors.front().name;
        EXPECT_TRUE(test_support::same_double(failure.value_or_argument, y));
    } else {
        EXPECT_THROW(models::evaluate_builtin_model(failure.model_number, failure.x, failure.parameters),
                     test_support::MathComputationEnded);
        // Needed before index 0 is read below; the exception alone does not tell how many reports
        // were recorded.
        ASSERT_EQ(reported_errors.size(), 1u);
        EXPECT_EQ(reported_errors[0].name, failure.reported_name);
        EXPECT_EQ(reported_errors[0].error_kind, failure.error_kind);
        EXPECT_TRUE(test_support::same_double(failure.value_or_argument, reported_errors[0].argument));
    }
}

// Powers and divisions stay silent, so their NaN is reported only if it reaches a reporting
// function: in model 102 (-1)^0.5 is a NaN that exp then reports, while model 105 stores its NaN
// as y. In model 65 acos gets 2 * 0.75 = 1.5. The denominator of model 83 is (-1 * 1 + 1)^2 = 0,
// so y is infinite, and model 122 divides by log(1) = 0. In model 123 the sum -2 + 2 = 0 reaches
// log.
const std::vector<FailureCase> failure_cases{
    // b/x at x = 0: an infinity reaches exp silently, 0/0 is a NaN that exp reports.
    {"model_47_infinite_exponent", 47, 0.0, {2.0, 1.0, 0.5, 0, 0, 0, 0}, "", 0, infinity},
    {"model_47_vanishing_exponential", 47, 0.0, {2.0, -1.0, 0.5, 0, 0, 0, 0}, "", 0, 0.0},
    {"model_47_nan_exponent", 47, 0.0, {2.0, 0.0, 0.5, 0, 0, 0, 0}, "exp", MathErrorKind::DomainError, not_a_number},
    {"model_56_negative_base", 56, -2.0, {1.0, 0.5, 1.0, 2.0, 0, 0, 0}, "", 0, not_a_number},
    {"model_65_acos_outside", 65, 0.75, {1.0, 2.0, 0.0, 0, 0, 0, 0}, "acos", MathErrorKind::DomainError, 1.5},
    {"model_67_asin_outside", 67, -0.75, {1.0, 2.0, 0.0, 0, 0, 0, 0}, "asin", MathErrorKind::DomainError, -1.5},
    {"model_79_negative_base", 79, 1.0, {1.0, 1.0, 0.5, 0.5, 0, 0, 0}, "", 0, not_a_number},
    {"model_83_zero_denominator", 83, 1.0, {1.0, -1.0, 1.0, 0, 0, 0, 0}, "", 0, infinity},
    {"model_86_sqrt_of_negative", 86, -1.0, {1.0, 1.0, 2.0, 0, 0, 0, 0}, "sqrt", MathErrorKind::DomainError, -1.0},
    {"model_88_negative_base", 88, 0.0, {-2.0, 0.5, 0.0, 0.5, 0, 0, 0}, "", 0, not_a_number},
    {"model_89_nan_exponent", 89, 0.0, {1.0, 0.0, 1.0, 0, 0, 0, 0}, "exp", MathErrorKind::DomainError, not_a_number},
    {"model_95_log_before_exp", 95, 0.0, {1.0, 1.0, 1.0, 0, 0, 0, 0}, "log", MathErrorKind::Singularity, 0.0},
    {"model_102_nan_reaches_exp", 102, -1.0, {1.0, 1.0, 0.5, 0, 0, 0, 0}, "exp", MathErrorKind::DomainError,
     not_a_number},
    {"model_103_nan_reaches_exp", 103, -1.0, {1.0, 1.0, 0.5, 2.0, 0, 0, 0}, "exp", MathErrorKind::DomainError,
     not_a_number},
    {"model_105_negative_base", 105, -2.0, {1.0, 1.0, 0.5, 0, 0, 0, 0}, "", 0, not_a_number},
    {"model_109_log_of_zero", 109, 0.0, {1.0, 0.0, 0, 0, 0, 0, 0}, "log", MathErrorKind::Singularity, 0.0},
    {"model_110_log_of_negative", 110, -3.0, {1.0, 1.0, 0, 0, 0, 0, 0}, "log", MathErrorKind::DomainError, -2.0},
    {"model_113_nan_exponent", 113, 0.0, {1.0, 1.0, 0.0, 0, 0, 0, 0}, "exp", MathErrorKind::DomainError,
     not_a_number},
    {"model_117_infinite_quotient", 117, 0.0, {1.0, 1.0, 0, 0, 0, 0, 0}, "", 0, infinity},
    {"model_119_sqrt_of_negative", 119, -4.0, {1.0, 1.0, 1.0, 0, 0, 0, 0}, "sqrt", MathErrorKind::DomainError, -4.0},
    {"model_122_log_of_one", 122, 1.0, {1.0, 1.0, 0, 0, 0, 0, 0}, "", 0, infinity},
    {"model_123_log_of_zero", 123, 2.0, {1.0, 1.0, -2.0, 0, 0, 0, 0}, "log", MathErrorKind::Singularity, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Models047To127, Failure, ::testing::ValuesIn(failure_cases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.label; });

// --- Exact values -----------------------------------------------------------

struct ExactCase {
    std::string label;
    int model_number;
    std::vector<double> points;
    ParameterValues parameters;
    // One value for all points of the row, so the parameters must make the model constant over
    // them.
    double y;
};

void PrintTo(const ExactCase& exact, std::ostream* out) { *out << exact.label; }

class ExactValue : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactValue, IsGivenAtEveryPoint) {
    const ExactCase& exact = GetParam();
    for (double x : exact.points) {
        EXPECT_TRUE(test_support::same_double(exact.y, models::evaluate_builtin_model(exact.model_number, x, exact.parameters)))
            << "x = " << x;
    }
}

// The values are free of rounding. Equal rates in model 55 subtract an exponential from itself,
// which leaves 0 at each point; d = 0 in model 71 makes every cosine 1. At x = 0 the sevens of
// model 53 are multiplied by zero, so one that slipped into the constant term would show.
const std::vector<ExactCase> exact_cases{
    {"model_53_at_zero", 53, {0.0}, {0.3, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0}, 0.3},
    {"model_55_equal_rates", 55, {-3.0, 0.2, 1.7, 40.0}, {2.5, 0.9, 0.9, 0, 0, 0, 0}, 0.0},
    {"model_71_three_unit_cosines", 71, {-5.0, 0.0, 0.3, 2.0, 1e6}, {1.0, 1.0, 1.0, 0.0, 0, 0, 0}, 3.0},
    // a + b*x = -3 with a whole exponent: the real power of a negative base.
    {"model_85_negative_base_squared", 85, {2.0}, {1.0, -2.0, 2.0, 0, 0, 0, 0}, 9.0},
    {"model_104_at_zero", 104, {0.0}, {0.7, 3.0, 5.0, 11.0, 0, 0, 0}, 0.7},
    {"model_115_at_zero", 115, {0.0}, {4.0, 3.0, 0, 0, 0, 0, 0}, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Models047To127, ExactValue, ::testing::ValuesIn(exact_cases),
                         [](const ::testing::TestParamInfo<ExactCase>& info) { return info.param.label; });

// At x = 1 each power is 1, so only the order of the additions is left to decide the result.
TEST(Model053, AtOneSumsTheCoefficientsFromTheLeft) {
    // Neighbouring doubles near 1e16 lie 2 apart. From the left, both ones vanish into 1e16, -1e16
    // brings the sum to 0, and the rest makes 0.875. From the right, 0.875 and then c vanish into
    // -1e16, b brings the sum to 0, and a leaves 1.
    const ParameterValues parameters{1.0, 1e16, 1.0, -1e16, 0.5, 0.25, 0.125};
    const auto [a, b, c, d, e, f, g] = parameters;
    const double from_the_left = ((((((a + b) + c) + d) + e) + f) + g);
    // Guards the choice of numbers: if both orders gave the same sum, the check below would prove
    // nothing.
    ASSERT_NE(from_the_left, a + (b + (c + (d + (e + (f + g))))));
    EXPECT_TRUE(test_support::same_double(from_the_left, models::evaluate_builtin_model(53, 1.0, parameters)));
}

// The engine's real power cannot tell the grouping of a whole power; at these
// points x^4, x^5 and x^6 come out differently when grouped another way
// (x^3*x, x^3*x^2, x^3*x^3 or (x^5)*x).
TEST(Models051To053, ComputeTheHighestPowerInItsGrouping) {
    // Floating-point products commute but do not associate, so the grouping matters and the order
    // of two factors does not.
    for (double x : {1.1, 1.3, 3.7, 6.4}) {
        const double x2 = x * x;
        // Only e is nonzero; the other terms add zeros, and y is the bare x^4.
        EXPECT_TRUE(test_support::same_double(x2 * x2, models::evaluate_builtin_model(51, x, {0, 0, 0, 0, 1.0, 0, 0})));
        EXPECT_TRUE(
            test_support::same_double((x2 * x2) * x, models::evaluate_builtin_model(52, x, {0, 0, 0, 0, 0, 1.0, 0})));
        EXPECT_TRUE(
            test_support::same_double(x2 * (x2 * x2), models::evaluate_builtin_model(53, x, {0, 0, 0, 0, 0, 0, 1.0})));
    }
}

// With x = 1, b/x is b and c*log(x) is 0, so the 5.0 must leave no trace. The expected side calls
// the platform's own exp, so the two can be compared without a tolerance.
TEST(Model095, AtOneIsTheExponentialOfAPlusB) {
    const ParameterValues parameters{0.3, 1.1, 5.0, 0, 0, 0, 0};
    EXPECT_TRUE(test_support::same_double(platform::math::exp(0.3 + 1.1), models::evaluate_builtin_model(95, 1.0, parameters)));
}

}  // namespace
