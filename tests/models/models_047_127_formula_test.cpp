// Models 47 to 127 against the same formulas written as texts and run by the
// expression engine. The texts are written from the model table, not from the
// C++ formulas, so that a wrong letter, sign or grouping on either side shows.

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/expression_engine.hpp"
#include "models/model_library.hpp"
#include "tests/models/engine_formula_test.hpp"
#include "tests/support/numeric.hpp"

namespace {

using models::ParameterValues;

// One model with its formula text. The test combines every point with every parameter set, so 5
// points and 4 sets make 20 comparisons.
struct FormulaCase {
    int model_number;
    // A view onto a string literal, which lives as long as the program; a text built at run time
    // would have to be kept alive elsewhere.
    std::string_view text;
    std::vector<double> points;
    std::vector<ParameterValues> parameter_sets;
};

void PrintTo(const FormulaCase& formula_case, std::ostream* out) {
    *out << "model " << formula_case.model_number << ": " << formula_case.text;
}

// Abscissae.
const std::vector<double> positive_points{0.37, 1.25, 2.5, 2.9, 6.4};
// Zero is left out because several of the formulas run on these points divide by x.
const std::vector<double> signed_points{-2.6, -0.75, 0.45, 1.5, 3.8};
const std::vector<double> unit_points{-0.9, -0.25, 0.4, 0.85};
// Above 1 the logarithm is positive, which model 108 needs to raise it to a fractional b.
const std::vector<double> above_one_points{1.5, 2.3, 4.75, 9.1};
const std::vector<double> below_c_points{0.3, 1.25, 2.1};

// Parameters a to g.
const ParameterValues positive_one{1.5, 0.7, 0.3, 1.2, 0.45, 2.1, 0.8};
const ParameterValues positive_two{0.8, 1.9, 1.35, 0.6, 2.4, 0.35, 1.1};
const ParameterValues mixed_one{-2.3, 1.1, -0.6, -0.4, 0.9, -1.3, 0.25};
const ParameterValues mixed_two{1.7, -0.35, 0.8, -1.45, -0.2, 0.65, -3.0};
// Serves, among others, the rows where a bracket with parameters is raised to a real power or goes
// into log: positive values keep a sum such as a + b*x above zero on the positive points.
const std::vector<ParameterValues> positive_sets{positive_one, positive_two};
const std::vector<ParameterValues> all_sets{positive_one, positive_two, mixed_one, mixed_two};
// |b| at most 1.1, so that b*x stays inside [-1, 1] on the unit points.
const std::vector<ParameterValues> small_b_sets{positive_one, mixed_one, mixed_two};
// c above every point of below_c_points.
const std::vector<ParameterValues> large_c_sets{{1.5, 0.7, 2.8, 1.2, 0.45, 2.1, 0.8},
                                                {-0.9, 1.6, 3.5, 0.45, 2.2, 0.35, 1.1}};

// Each row pairs a text with points and sets where the engine's result must be finite. x^b with a
// fractional b needs positive points, acos and asin need b*x within [-1, 1], and (c-x)^d needs x
// below c. positive_two cannot serve model 65, because 1.9 * 0.85 is already about 1.6.
const std::vector<FormulaCase> formula_cases{
    {47, "a*exp(b/x+c*x)", signed_points, all_sets},
    {48, "(a+x)/(b+c*x)", signed_points, all_sets},
    {49, "(a+x)/(b+c*x^2)", signed_points, all_sets},
    {50, "a+b*x+c*x^2+d*x^3", positive_points, positive_sets},
    {51, "a+b*x+c*x^2+d*x^3+e*x^4", positive_points, positive_sets},
    {52, "a+b*x+c*x^2+d*x^3+e*x^4+f*x^5", positive_points, positive_sets},
    {53, "a+b*x+c*x^2+d*x^3+e*x^4+f*x^5+g*x^6", positive_points, positive_sets},
    {54, "a*exp(b*x)+c*exp(d*x)", signed_points, all_sets},
    {55, "a*(exp(b*x)-exp(c*x))", signed_points, all_sets},
    {56, "a*x^b+c*x^d", positive_points, all_sets},
    {57, "a+b*exp(c*x)", signed_points, all_sets},
    {58, "a*(1-exp(b*x))", signed_points, all_sets},
    {59, "a*cos(b*x)", signed_points, all_sets},
    {60, "a*cos(b*x+c)", signed_points, all_sets},
    {61, "a*sin(b*x)", signed_points, all_sets},
    {62, "a*sin(b*x+c)", signed_points, all_sets},
    {63, "a*tan(b*x)", signed_points, all_sets},
    {64, "a*tan(b*x+c)", signed_points, all_sets},
    {65, "a*acos(b*x)+c", unit_points, small_b_sets},
    {66, "a*atan(b*x)+c", signed_points, all_sets},
    {67, "a*asin(b*x)+c", unit_points, small_b_sets},
    {68, "a*tan(b*x+c)+d", signed_points, all_sets},
    {69, "a*sin(b*x+c)+d", signed_points, all_sets},
    {70, "a*cos(b*x+c)+d", signed_points, all_sets},
    {71, "a*cos(d*x)+b*cos(2*d*x)+c*cos(3*d*x)", signed_points, all_sets},
    {72, "a*cos(d+e*x)+b*cos(d+2*e*x)+c*cos(d+3*e*x)", signed_points, all_sets},
    {73, "a*cos(d+e*x)+b*cos(d+2*e*x)+c*cos(d+3*e*x)+f", signed_points, all_sets},
    {74, "a*x^b+c", positive_points, all_sets},
    {75, "a*x^b+c*x^d+e", positive_points, all_sets},
    {76, "a*exp(b*x)+c*exp(d*x)+e", signed_points, all_sets},
    {77, "a*x^b+c*exp(d*x)", positive_points, all_sets},
    {78, "a*x^b+c*exp(d*x)+e", positive_points, all_sets},
    {79, "a*x^b*(c-x)^d", below_c_points, large_c_sets},
    {80, "a*exp(b*exp(c*x))", signed_points, all_sets},
    {81, "a/(b*exp(c*x)+1)", signed_points, all_sets},
    {82, "a/(b+x^c)", positive_points, all_sets},
    {83, "a/(b*x^c+1)^2", positive_points, all_sets},
    {84, "(a+b*x^c)/(x^c+d)", positive_points, all_sets},
    {85, "(a+b*x)^c", positive_points, positive_sets},
    {86, "(a+b*sqrt(x))^c", positive_points, positive_sets},
    {87, "1/(a+b*x^c)", positive_points, all_sets},
    {88, "1/(a+b*exp(c*x))^d", signed_points, positive_sets},
    {89, "a*exp(b/x)+c", signed_points, all_sets},
    {90, "1/(a*x+b)+c", signed_points, all_sets},
    {91, "x/(a+b*x)+c", signed_points, all_sets},
    {92, "a*x^b*(c-x)^d+e", below_c_points, large_c_sets},
    {93, "a*exp(b*exp(c*x))+d", signed_points, all_sets},
    {94, "a/(b*exp(c*x)+1)+d", signed_points, all_sets},
    {95, "exp(a+b/x+c*log(x))", positive_points, all_sets},
    {96, "a/(b*x^c+1)^2+d", positive_points, all_sets},
    {97, "(a+b*x^c)/(x^c+d)+e", positive_points, all_sets},
    {98, "(a+b*x)^c+d", positive_points, positive_sets},
    {99, "(a+b*sqrt(x))^c+d", positive_points, positive_sets},
    {100, "1/(a+b*x^c)+d", positive_points, all_sets},
    {101, "1/(a+b*exp(c*x))^d+e", signed_points, positive_sets},
    {102, "a*exp(b*x^c)", positive_points, all_sets},
    {103, "a*exp(b*x^c)+d", positive_points, all_sets},
    {104, "(a+b*x)/(c*x+1+d*x^2)", signed_points, positive_sets},
    {105, "a*x^(b*x^c)", positive_points, all_sets},
    {106, "x/(a+b*x+c*sqrt(x))", positive_points, all_sets},
    {107, "1/(a+b*x^2)^c", signed_points, positive_sets},
    {108, "a*log(x)^b+c", above_one_points, all_sets},
    {109, "a*log(b+x)", positive_points, positive_sets},
    {110, "a*log(b+x)+c", positive_points, positive_sets},
    {111, "a*x^b+c*exp(d/x)", positive_points, all_sets},
    {112, "a/x+b*x^c", positive_points, all_sets},
    {113, "a/x+b*exp(c/x)", positive_points, all_sets},
    {114, "a/x+b*exp(c*x)", signed_points, all_sets},
    {115, "a*x*exp(b*x)", signed_points, all_sets},
    {116, "a*exp(b*x)/x", signed_points, all_sets},
    {117, "a*exp(b/x)/x", signed_points, all_sets},
    {118, "a*x^(b*x^c)+d", positive_points, all_sets},
    {119, "x/(a+b*x+c*sqrt(x))+d", positive_points, all_sets},
    {120, "1/(a+b*x^2)^c+d", signed_points, positive_sets},
    {121, "a*x^b*log(x)", positive_points, all_sets},
    {122, "a*x^b/log(x)", positive_points, all_sets},
    {123, "a*x^b*log(c+x)", positive_points, positive_sets},
    {124, "a*x^b+c*exp(d/x)+e", positive_points, all_sets},
    {125, "a/x+b*x^c+d", positive_points, all_sets},
    {126, "a/x+b*exp(c/x)+d", positive_points, all_sets},
    {127, "a/x+b*exp(c*x)+d", signed_points, all_sets},
};

// The engine computes a whole power by the real power, the formulas by
// products; the two agree exactly when the power of x is exact in a double,
// as it is for a short binary fraction such as 1.25 or 2.5.
bool has_whole_power(std::string_view text) {
    // The bound is i + 1 < size() because size() - 1 would wrap round for an empty text. Letters
    // after ^ do not count: a text with x^b and no whole power is held to exact agreement.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '^' && text[i + 1] >= '2' && text[i + 1] <= '6') return true;
    }
    return false;
}

// Finds powers such as (b*x^c+1)^2 in model 83. Their base is itself a rounded result, so the
// power need not be exact even when x is a short binary fraction.
bool has_whole_power_of_parenthesis(std::string_view text) {
    // Starts at 1, since text[i - 1] is read.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i - 1] == ')' && text[i] == '^' && text[i + 1] >= '2' && text[i + 1] <= '6') return true;
    }
    return false;
}

bool powers_are_exact(double x) {
    const double eighths = x * 8.0;
    return std::abs(x) <= 16.0 && eighths == std::trunc(eighths);
}

// Counted in units in the last place, and used only where a whole power may round differently on
// the two sides.
constexpr std::uint64_t whole_power_tolerance_ulps = 4;

// Takes from its base the release of the engine's formula before and after each case, so
// parse_expression finds none left by another model.
class BuiltInFormula : public models_test::EngineFormulaTest<FormulaCase> {};

// Parses the text once, then evaluates it for each set and point and holds the model's own result
// against it.
TEST_P(BuiltInFormula, AgreesWithTheEngine) {
    const FormulaCase& formula_case = GetParam();
    // The order is binding: the values passed later are matched to these names by position. x and
    // x1 both receive x.
    const std::array<engine::VariableName, 9> names{
        engine::VariableName("x"), engine::VariableName("x1"), engine::VariableName("a"),
        engine::VariableName("b"), engine::VariableName("c"),  engine::VariableName("d"),
        engine::VariableName("e"), engine::VariableName("f"),  engine::VariableName("g")};
    platform::FixedText<engine::FormulaLength> formula(formula_case.text);
    platform::FixedText<engine::StatusLength> status;
    engine::parse_expression(formula.span(), names, status.span());
    // The status is compared with its trailing blanks. ASSERT is needed, since without a parsed
    // formula the evaluations below would mean nothing.
    ASSERT_EQ(status.view(), "ok   ") << formula_case.text;

    const bool whole_power = has_whole_power(formula_case.text);
    for (const ParameterValues& parameters : formula_case.parameter_sets) {
        for (double x : formula_case.points) {
            // The two entries for x shift the parameters: a stands at index 2 and g at index 8.
            const std::array<double, 9> values{x,             x,             parameters[0], parameters[1], parameters[2],
                                               parameters[3], parameters[4], parameters[5], parameters[6]};
            const double expected = engine::evaluate_expression(values);
            const double actual = models::evaluate_builtin_model(formula_case.model_number, x, parameters);
            // A NaN or an infinity on both sides could agree without testing the formula, so a row
            // that leaves the domain ends the test.
            ASSERT_TRUE(std::isfinite(expected)) << "x = " << x << " lies outside the domain";
            // Model 50 must match bit for bit at x = 1.25 but may differ by up to four units at
            // 2.9. Model 83 gets the tolerance at 1.25 too, because of its squared bracket; model
            // 54, without a whole power, gets it nowhere.
            const bool exact = !whole_power || (powers_are_exact(x) && !has_whole_power_of_parenthesis(formula_case.text));
            if (exact) {
                EXPECT_TRUE(test_support::same_double(expected, actual)) << "x = " << x << ", a = " << parameters[0];
            } else {
                EXPECT_LE(test_support::ulp_distance(expected, actual), whole_power_tolerance_ulps)
                    << "x = " << x << ", a = " << parameters[0] << ": " << expected << " against " << actual;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models047To127, BuiltInFormula, ::testing::ValuesIn(formula_cases),
                         [](const ::testing::TestParamInfo<FormulaCase>& info) {
                             // The model number alone makes the name, so a model can appear in
                             // only one row.
                             return "model_" + std::to_string(info.param.model_number);
                         });

}  // namespace
