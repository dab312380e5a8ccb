// Models 1 to 46: exact values at chosen points (computed apart from this
// code, in the table's grouping), the grouping of the whole powers, the
// infinities and NaN that are stored silently, and the reports that end the
// computation.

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
// A NaN is unequal even to itself, so an expectation that may hold one has to go through
// same_double; EXPECT_EQ would fail even on the right result.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The rows of the tables fill the fields by position. x and y are both doubles, so exchanging them
// here would still compile and quietly turn every row into another expectation.
struct ValueCase {
    int model_number;
    double x;
    ParameterValues parameters;
    // Kept to the last digit of the double: model 2 gives -6.669999999999999 for -2.3 * 2.9, and a
    // rounded -6.67 would be another double and fail.
    double y;
};

// gtest builds a new object for each test, so the reports of one test do not show up in the next.
// Value tests hand their rows to expect_values; the derived Reports suite reads what the capture
// recorded.
class Models001To046 : public ::testing::Test {
protected:
    // A member, so it stands before the test body evaluates its first model. In its default
    // reaction a report leaves the evaluation as MathComputationEnded, which also makes a value
    // test fail when a model reports where it should stay silent.
    test_support::MathErrorCapture capture;

    // A wrong value is noted and the loop goes on, so one run shows every wrong row. A report is
    // different: its exception leaves the loop, and the rows after it are not checked.
    static void expect_values(const std::vector<ValueCase>& cases) {
        for (const ValueCase& value_case : cases) {
            // All rows fail at the same source line, so the trace tells them apart. std::to_string
            // prints six decimals: 3.7027027027027026 appears as 3.702703, enough to find the row.
            SCOPED_TRACE("model " + std::to_string(value_case.model_number) + " at x = " +
                         std::to_string(value_case.x));
            // No tolerance is allowed, since a changed grouping may move the result by just the
            // last bit.
            EXPECT_TRUE(test_support::same_double(
                value_case.y,
                models::evaluate_builtin_model(value_case.model_number, value_case.x, value_case.parameters)));
        }
    }
};

// Two points per model, in its domain.
TEST_F(Models001To046, GiveTheTablesValues) {
    // The first row of a pair has positive parameters, the second a negative a and c, with a few
    // exceptions. Models 25 and 39 take a = 30: with a = -2.3, model 25 would need the root of
    // -2.3 - (2.9 - 1.45)^2, about -4.4. Model 12 takes x = 3.70, because ln(0.37) is negative and
    // b is fractional. Model 32 takes a quarter of each x, 0.0925 and 0.725, to keep 1 - x
    // positive.
    expect_values({
        {1, 0.37, {1.7, 0.35, 0.8}, 1.7},
        {1, 2.9, {-2.3, 1.45, -0.6}, -2.3},
        {2, 0.37, {1.7, 0.35, 0.8}, 0.629},
        {2, 2.9, {-2.3, 1.45, -0.6}, -6.669999999999999},
        {3, 0.37, {1.7, 0.35, 0.8}, 0.23273},
        {3, 2.9, {-2.3, 1.45, -0.6}, -19.343},
        {4, 0.37, {1.7, 0.35, 0.8}, 4.594594594594595},
        {4, 2.9, {-2.3, 1.45, -0.6}, -0.793103448275862},
        {5, 0.37, {1.7, 0.35, 0.8}, 12.41782322863404},
        {5, 2.9, {-2.3, 1.45, -0.6}, -0.2734839476813317},
        {6, 0.37, {1.7, 0.35, 0.8}, 0.979},
        {6, 2.9, {-2.3, 1.45, -0.6}, -5.219999999999999},
        {7, 0.37, {1.7, 0.35, 0.8}, 0.58273},
        {7, 2.9, {-2.3, 1.45, -0.6}, -17.893},
        {8, 0.37, {1.7, 0.35, 0.8}, 4.944594594594594},
        {8, 2.9, {-2.3, 1.45, -0.6}, 0.656896551724138},
        {9, 0.37, {1.7, 0.35, 0.8}, 12.76782322863404},
        {9, 2.9, {-2.3, 1.45, -0.6}, 1.1765160523186682},
        {10, 0.37, {1.7, 0.35, 0.8}, 1.2003821391504914},
        {10, 2.9, {-2.3, 1.45, -0.6}, -10.769732911682619},
        {11, 0.37, {1.7, 0.35, 0.8}, 1.9350404894867343},
        {11, 2.9, {-2.3, 1.45, -0.6}, -154.14737463250083},
        {12, 3.7027027027027026, {1.7, 0.35, 0.8}, 1.8680354544526956},
        {12, 2.9, {-2.3, 1.45, -0.6}, -2.518916115147581},
        {13, 0.37, {1.7, 0.35, 0.8}, 4.377922063132517},
        {13, 2.9, {-2.3, 1.45, -0.6}, -3.7920589226102948},
        {14, 0.37, {1.7, 0.35, 0.8}, 0.0861101},
        {14, 2.9, {-2.3, 1.45, -0.6}, -56.094699999999996},
        {15, 0.37, {1.7, 0.35, 0.8}, 0.031860737},
        {15, 2.9, {-2.3, 1.45, -0.6}, -162.67462999999998},
        {16, 0.37, {1.7, 0.35, 0.8}, 1.0214504596527068},
        {16, 2.9, {-2.3, 1.45, -0.6}, -0.19157088122605367},
        {17, 0.37, {1.7, 0.35, 0.8}, 0.2022410494670675},
        {17, 2.9, {-2.3, 1.45, -0.6}, 1.522309711286089},
        {18, 0.37, {1.7, 0.35, 0.8}, 1.1528003450267332},
        {18, 2.9, {-2.3, 1.45, -0.6}, -6.756084029243743},
        {19, 0.37, {1.7, 0.35, 0.8}, 0.09958648242989858},
        {19, 2.9, {-2.3, 1.45, -0.6}, -2.614399638006594},
        {20, 0.37, {1.7, 0.35, 0.8}, 1.4946208784375465},
        {20, 2.9, {-2.3, 1.45, -0.6}, -202.3538245859876},
        {21, 0.37, {1.7, 0.35, 0.8}, 0.663729457435263},
        {21, 2.9, {-2.3, 1.45, -0.6}, -3.9167588641630715},
        {22, 0.37, {1.7, 0.35, 0.8}, 1.3520117043296467},
        {22, 2.9, {-2.3, 1.45, -0.6}, -0.756169431360979},
        {23, 0.37, {1.7, 0.35, 0.8}, 0.7396385673272106},
        {23, 2.9, {-2.3, 1.45, -0.6}, -1.322454940026029},
        {24, 0.37, {1.7, 0.35, 0.8}, 0.676915},
        {24, 2.9, {-2.3, 1.45, -0.6}, 5.524500000000001},
        {25, 0.37, {30.0, 0.35, 0.8}, 5.477189060092777},
        {25, 2.9, {30.0, 1.45, -0.6}, 5.28180840243188},
        {26, 0.37, {1.7, 0.35, 0.8}, 0.21168077395067839},
        {26, 2.9, {-2.3, 1.45, -0.6}, 0.2930921218858962},
        {27, 0.37, {1.7, 0.35, 0.8}, 0.5203738654742309},
        {27, 2.9, {-2.3, 1.45, -0.6}, -3.5666150987250744},
        {28, 0.37, {1.7, 0.35, 0.8}, 0.0449533200042772},
        {28, 2.9, {-2.3, 1.45, -0.6}, -1.3801718839869805},
        {29, 0.37, {1.7, 0.35, 0.8}, 1.7008502125354208},
        {29, 2.9, {-2.3, 1.45, -0.6}, -0.06916519234286177},
        {30, 0.37, {1.7, 0.35, 0.8}, 16.271188531423057},
        {30, 2.9, {-2.3, 1.45, -0.6}, -1.7958816943247977},
        {31, 0.37, {1.7, 0.35, 0.8}, 0.5947849257708412},
        {31, 2.9, {-2.3, 1.45, -0.6}, -0.02266455886269244},
        {32, 0.0925, {1.7, 0.35, 0.8}, 0.6837161442535818},
        {32, 0.725, {-2.3, 1.45, -0.6}, -3.130533310376404},
        {33, 0.37, {1.7, 0.35, 0.8}, 8.48962746530314},
        {33, 2.9, {-2.3, 1.45, -0.6}, -1.8713436385255646},
        {34, 0.37, {1.7, 0.35, 0.8}, 0.7174374},
        {34, 2.9, {-2.3, 1.45, -0.6}, -9.108899999999998},
        {35, 0.37, {1.7, 0.35, 0.8}, 3.991662162162162},
        {35, 2.9, {-2.3, 1.45, -0.6}, 1.6981034482758623},
        {36, 0.37, {1.7, 0.35, 0.8}, 1.93902},
        {36, 2.9, {-2.3, 1.45, -0.6}, -3.141},
        {37, 0.37, {1.7, 0.35, 0.8}, 5.115253657734196},
        {37, 2.9, {-2.3, 1.45, -0.6}, -11.212405672036247},
        {38, 0.37, {1.7, 0.35, 0.8}, 0.25052220337663306},
        {38, 2.9, {-2.3, 1.45, -0.6}, 0.5888922733272413},
        {39, 0.37, {30.0, 0.35, 0.8}, 5.4713147414492616},
        {39, 2.9, {30.0, 1.45, -0.6}, 3.498213829942361},
        {40, 0.37, {1.7, 0.35, 0.8}, 7.673181519357195},
        {40, 2.9, {-2.3, 1.45, -0.6}, 1.8336563614744354},
        {41, 0.37, {1.7, 0.35, 0.8}, 3.910077162162162},
        {41, 2.9, {-2.3, 1.45, -0.6}, 9.687603448275862},
        {42, 0.37, {1.7, 0.35, 0.8}, 0.8943494312158633},
        {42, 2.9, {-2.3, 1.45, -0.6}, -1.6890107612978664},
        {43, 0.37, {1.7, 0.35, 0.8}, 0.13986261079524132},
        {43, 2.9, {-2.3, 1.45, -0.6}, -8.640450403627556},
        {44, 0.37, {1.7, 0.35, 0.8}, 2.64711408441665},
        {44, 2.9, {-2.3, 1.45, -0.6}, -5.455227479382567},
        {45, 0.37, {1.7, 0.35, 0.8}, 1.340418760110315},
        {45, 2.9, {-2.3, 1.45, -0.6}, -0.9394012198245748},
        {46, 0.37, {1.7, 0.35, 0.8}, 3.1479430939007313},
        {46, 2.9, {-2.3, 1.45, -0.6}, -55.48684363222175},
    });
}

// A written whole power is a product in its fixed grouping; another grouping
// or the real power differs in the last bit at these points.
TEST_F(Models001To046, ComputeWholePowersAsProductsInTheirGrouping) {
    // In the first row 0.1 * 0.1 rounds to 0.010000000000000002, and 0.7 times that gives the
    // expected 0.007000000000000001. The last row is the counterpart of the NaN rows in the next
    // test: (-2)^2 is a proper real power, so the result is 1.5 * 4 = 6.
    expect_values({
        {3, 0.1, {0.7, 0.0, 0.0}, 0.007000000000000001},          // a*(x*x), not (a*x)*x
        {24, 1.3, {0.1, 0.2, 0.0}, 0.4680000000000001},           // (a*x) + (b*(x*x))
        {14, 0.3, {0.1, 0.0, 0.0}, 0.0027},                       // a*((x*x)*x), not a*x^3.0
        {15, 0.1, {0.1, 0.0, 0.0}, 1.0000000000000006e-05},       // a*((x*x)*(x*x))
        {10, -2.0, {1.5, 2.0, 0.0}, 6.0},                         // a negative base, whole exponent
    });
}

// Divisions by zero and powers of negative bases go on without a report.
TEST_F(Models001To046, StoreInfinitiesAndNanSilently) {
    // These rows also prove that nothing was reported, because the capture would have thrown.
    // Where two terms cancel, as 1*2 - 2 does in model 16, the difference is +0 and not -0, so the
    // quotient is plus infinity. In model 4 the numerator decides: 2/0 is an infinity, 0/0 a NaN.
    // The negative bases have a fractional exponent, as in (-2)^0.5 for model 10.
    expect_values({
        {1, infinity, {1.7, 0.0, 0.0}, 1.7},       // x is not read
        {4, 0.0, {2.0, 0.0, 0.0}, infinity},
        {4, 0.0, {0.0, 0.0, 0.0}, not_a_number},
        {5, 0.0, {-1.0, 0.0, 0.0}, -infinity},
        {8, 0.0, {1.0, 3.0, 0.0}, infinity},
        {9, 0.0, {1.0, 3.0, 0.0}, infinity},
        {19, 0.0, {1.0, 2.0, 0.0}, infinity},     // b^(1/0) = 2^inf
        {19, 0.0, {1.0, 0.5, 0.0}, 0.0},
        {21, 0.0, {1.0, 2.0, 0.0}, 0.0},          // 0^(b/0) = 0^inf
        {33, 0.0, {1.0, 2.0, 3.0}, infinity},
        {35, 0.0, {1.0, 2.0, -3.0}, -infinity},
        {38, 0.0, {1.0, 2.0, 3.0}, 0.0},          // 1/(a + b*x + inf)
        {40, 0.0, {1.0, 2.0, 3.0}, infinity},
        {41, 0.0, {1.0, 2.0, 3.0}, infinity},
        {43, 0.0, {1.0, 2.0, 3.0}, 0.0},          // 0^(b + c/0)
        {16, 2.0, {1.0, -2.0, 0.0}, infinity},    // a*x + b = 0
        {17, 2.0, {-2.0, 1.0, 0.0}, infinity},    // a + b*x = 0
        {23, 1.0, {0.0, 5.0, 0.0}, infinity},     // a + b*ln(1) = 0
        {26, 1.0, {1.0, -1.0, 0.0}, infinity},    // a + b*x^2 = 0
        {31, 1.0, {1.0, 0.0, -1.0}, infinity},    // a*(b + x)^2 + c = 0
        {10, -2.0, {1.0, 0.5, 0.0}, not_a_number},
        {12, 0.5, {1.0, 0.5, 0.0}, not_a_number},  // ln(x) < 0 to a fractional power
        {18, 0.5, {1.0, -2.0, 0.0}, not_a_number},
        {20, -2.0, {1.0, 0.3, 0.0}, not_a_number},
        {27, 2.5, {1.0, -2.0, 0.5}, not_a_number},
        {28, 2.0, {1.0, -2.0, 0.5}, not_a_number},
        {32, 1.5, {1.0, 2.0, 0.5}, not_a_number},
        {32, 1.0, {2.0, 1.0, -1.0}, infinity},     // (1 - x)^c = 0^-1
        {37, 1.0, {1.0, -2.0, 0.5}, not_a_number},  // (x/b)^c with x/b < 0
        {42, -2.0, {1.0, 0.5, 0.1}, not_a_number},
        {45, -2.0, {1.0, 0.3, 0.1}, not_a_number},
    });
}

struct ReportCase {
    int model_number;
    double x;
    ParameterValues parameters;
    // Its argument is what reached the math function, not x: model 25 at x = 2 with a = 1 and b =
    // 0 hands sqrt the value 1 - (2 - 0)^2 = -3.
    test_support::MathErrorReport report;
};

// gtest finds this through the namespace of ReportCase, so it must stay beside the type; without
// it a failing parameter would be shown as raw bytes.
void PrintTo(const ReportCase& report_case, std::ostream* out) {
    *out << "model " << report_case.model_number << ", " << report_case.report.name << " error "
         << report_case.report.error_kind;
}

// WithParamInterface and not TestWithParam: the latter derives from testing::Test as well, and
// together with the fixture's own base there would be two of them.
class Reports : public Models001To046, public ::testing::WithParamInterface<ReportCase> {};

// The evaluation must end by the exception and leave exactly one report. No y is compared, because
// the call never returns one.
TEST_P(Reports, EndTheComputationAtTheFirstReport) {
    const ReportCase& report_case = GetParam();
    EXPECT_THROW(models::evaluate_builtin_model(report_case.model_number, report_case.x, report_case.parameters),
                 test_support::MathComputationEnded);
    // Ends the test on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(capture.reports().size(), 1u);
    const test_support::MathErrorReport& reported = capture.reports().front();
    EXPECT_EQ(report_case.report.name, reported.name);
    EXPECT_EQ(report_case.report.error_kind, reported.error_kind);
    // The row for model 29 with c = 0 expects a NaN argument, which == could never match.
    EXPECT_TRUE(test_support::same_double(report_case.report.argument, reported.argument));
}

// The tests are named by their position in this list, so a row put in the middle renames those
// after it. The exp rows lie well beyond the limits of a double, about 709.8 for overflow and
// -745.1 for underflow: 1/0.001 = 1000 in model 13, 40^2/1 = 1600 in model 29, 800/1 in model 37.
// For log, 0 is a singularity and a negative argument a domain error.
INSTANTIATE_TEST_SUITE_P(
    Models001To046, Reports,
    ::testing::Values(
        ReportCase{12, 0.0, {1.0, 2.0, 0.0}, {"log", MathErrorKind::Singularity, 0.0}},
        ReportCase{22, 0.0, {1.0, 2.0, 0.0}, {"log", MathErrorKind::Singularity, 0.0}},
        ReportCase{23, -1.0, {1.0, 2.0, 0.0}, {"log", MathErrorKind::DomainError, -1.0}},
        ReportCase{30, 0.0, {1.0, 2.0, 3.0}, {"log", MathErrorKind::Singularity, 0.0}},
        ReportCase{44, -1.0, {1.0, 2.0, 3.0}, {"log", MathErrorKind::DomainError, -1.0}},
        ReportCase{25, 2.0, {1.0, 0.0, 0.0}, {"sqrt", MathErrorKind::DomainError, -3.0}},
        ReportCase{39, 2.0, {1.0, 2.0, 1.0}, {"sqrt", MathErrorKind::DomainError, -1.0}},
        // sqrt(x) is computed before exp, whose argument would overflow.
        ReportCase{46, -1.0, {1.0, -1000.0, 1.0}, {"sqrt", MathErrorKind::DomainError, -1.0}},
        ReportCase{11, 1.0, {1.0, 1000.0, 0.0}, {"exp", MathErrorKind::Overflow, 1000.0}},
        ReportCase{11, 1.0, {1.0, -1000.0, 0.0}, {"exp", MathErrorKind::Underflow, -1000.0}},
        ReportCase{13, 0.001, {1.0, 1.0, 0.0}, {"exp", MathErrorKind::Overflow, 1000.0}},
        ReportCase{29, 40.0, {1.0, 0.0, 1.0}, {"exp", MathErrorKind::Overflow, 1600.0}},
        // (x - b)^2/c = 0/0: the NaN reaches exp.
        ReportCase{29, 2.0, {1.0, 2.0, 0.0}, {"exp", MathErrorKind::DomainError, not_a_number}},
        ReportCase{37, 800.0, {1.0, 1.0, 0.0}, {"exp", MathErrorKind::Overflow, 800.0}}));

}  // namespace
