// Models 128 to 208 against the expression engine: every built-in formula,
// at points inside its domain, gives what the engine gives for the same
// formula written as a text. The texts are the rows of the model tables;
// where a row holds a whole power, a second text spells that power as the
// product of its fixed grouping, and the two must agree to the last bit.
//
// The engine holds one formula at a time: one test per model and text, each
// giving the engine back when it ends.

#include <algorithm>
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

// Which sample points lie inside a formula's domain.
enum class Domain {
    PositiveX,      // x > 0 (logarithms, powers of x); b > 0.7, so that ln(b + x) > 0
    AnyX,           // also negative abscissae
    RootPositiveX,  // a square root of a - (x - b)^2 or a - b*(x - c)^2, with a large enough; x > 0
    RootAnyX,       // the same, also at negative abscissae
};

struct Sample {
    double x;
    ParameterValues parameters;  // e, f and g are never read; they hold values all the same
};

constexpr int PositiveSampleCount = 16;
constexpr int NegativeSampleCount = 8;

// Sample k: a spread of abscissae and of parameters of both signs, with
// b from 0.7 to 1.62 and c of magnitude 0.3 to 0.81.
Sample sample(int k, double x) {
    const double a = (k % 2 == 1 ? -1.0 : 1.0) * (0.45 + 0.31 * (k % 7));
    const double b = 0.7 + 0.23 * (k % 5);
    const double c = (k % 3 == 1 ? -1.0 : 1.0) * (0.3 + 0.17 * (k % 4));
    const double d = (k % 4 == 3 ? -1.0 : 1.0) * (0.25 + 0.4 * (k % 3));
    return {x, {a, b, c, d, 9.5, -7.25, 3.125}};
}

// a above both squares, so that either root form stays real.
Sample root_sample(int k, double x) {
    Sample root = sample(k, x);
    const double b = root.parameters[1];
    const double c = root.parameters[2];
    root.parameters[0] = 2.0 * std::max((x - b) * (x - b), b * (x - c) * (x - c)) + 0.6;
    return root;
}

std::vector<Sample> samples_in(Domain domain) {
    const bool roots = domain == Domain::RootPositiveX || domain == Domain::RootAnyX;
    const bool negative = domain == Domain::AnyX || domain == Domain::RootAnyX;
    std::vector<Sample> samples;
    const auto add = [&](int k, double x) { samples.push_back(roots ? root_sample(k, x) : sample(k, x)); };
    for (int k = 0; k < PositiveSampleCount; ++k) add(k, 0.35 + 0.29 * k);
    for (int k = 0; negative && k < NegativeSampleCount; ++k) add(k, -0.3 - 0.53 * k);
    return samples;
}

struct FormulaRow {
    int model;
    std::string_view formula;   // the table row, ln standing for the natural logarithm
    std::string_view products;  // the row with its whole powers as products; empty when it has none
    Domain domain;
};

// Shown in test listings and failures instead of the row's bytes.
void PrintTo(const FormulaRow& row, std::ostream* out) { *out << "model " << row.model << ": " << row.formula; }

using enum Domain;

// clang-format off
constexpr std::array Rows{
    FormulaRow{128, "a*b^x + c", "", AnyX},
    FormulaRow{129, "a*b^(1/x) + c", "", AnyX},
    FormulaRow{130, "a*x^(b*x) + c", "", PositiveX},
    FormulaRow{131, "a*x^(b/x) + c", "", PositiveX},
    FormulaRow{132, "1/(a + b*ln(x)) + c", "", PositiveX},
    FormulaRow{133, "a*ln(b + x)^c", "", PositiveX},
    FormulaRow{134, "a*ln(b + x)^c + d", "", PositiveX},
    FormulaRow{135, "a*b^x*x^c + d", "", PositiveX},
    FormulaRow{136, "a*b^(1/x)*x^c + d", "", PositiveX},
    FormulaRow{137, "a*exp((ln(x) - b)^2/c) + d", "a*exp(((ln(x) - b)*(ln(x) - b))/c) + d", PositiveX},
    FormulaRow{138, "1/(a*(b + x)^2 + c) + d", "1/(a*((b + x)*(b + x)) + c) + d", AnyX},
    FormulaRow{139, "a*(x/b)^c*exp(x/b) + d", "", PositiveX},
    FormulaRow{140, "a*exp((x - b)^2/c) + d", "a*exp(((x - b)*(x - b))/c) + d", AnyX},
    FormulaRow{141, "1/(a + b*x + c/x) + d", "", AnyX},
    FormulaRow{142, "a*x^(b + c*x) + d", "", PositiveX},
    FormulaRow{143, "a*x^(b + c/x) + d", "", PositiveX},
    FormulaRow{144, "a*x^(b + c*ln(x)) + d", "", PositiveX},
    FormulaRow{145, "a*x^(b*x + c*x^2) + d", "a*x^(b*x + c*(x*x)) + d", PositiveX},
    FormulaRow{146, "a*exp(b*x + c*sqrt(x)) + d", "", PositiveX},
    FormulaRow{147, "a*exp(b/x + c*x) + d", "", AnyX},
    FormulaRow{148, "(a + x)/(b + c*x) + d*x", "", AnyX},
    FormulaRow{149, "(a + x)/(b + c*x^2) + d", "(a + x)/(b + c*(x*x)) + d", AnyX},
    FormulaRow{150, "a*sinh(b*x)", "", AnyX},
    FormulaRow{151, "a*cosh(b*x)", "", AnyX},
    FormulaRow{152, "sqrt(a - (x - b)^2) + c", "sqrt(a - (x - b)*(x - b)) + c", RootAnyX},
    FormulaRow{153, "sqrt(a - b*(x - c)^2) + d", "sqrt(a - b*((x - c)*(x - c))) + d", RootAnyX},
    FormulaRow{154, "a*cosh(b*x) + c", "", AnyX},
    FormulaRow{155, "a*sinh(b*x)", "", AnyX},

    FormulaRow{156, "sqrt(a - b*(x - c)^2) + d*x", "sqrt(a - b*((x - c)*(x - c))) + d*x", RootAnyX},
    FormulaRow{157, "a*x^(b/x) + c*x", "", PositiveX},
    FormulaRow{158, "1/(a + b*ln(x)) + c*x", "", PositiveX},
    FormulaRow{159, "a*ln(b + x)^c + d*x", "", PositiveX},
    FormulaRow{160, "a*ln(b + x)^c + d*x^2", "a*ln(b + x)^c + d*(x*x)", PositiveX},
    FormulaRow{161, "a*b^x*x^c + d*x", "", PositiveX},
    FormulaRow{162, "a*b^(1/x)*x^c + d*x", "", PositiveX},
    FormulaRow{163, "a*exp((ln(x) - b)^2/c) + d*x", "a*exp(((ln(x) - b)*(ln(x) - b))/c) + d*x", PositiveX},
    FormulaRow{164, "1/(a*(b + x)^2 + c) + d*x", "1/(a*((b + x)*(b + x)) + c) + d*x", AnyX},
    FormulaRow{165, "a*(x/b)^c*exp(x/b) + d*x", "", PositiveX},
    FormulaRow{166, "a*exp((x - b)^2/c) + d*x", "a*exp(((x - b)*(x - b))/c) + d*x", AnyX},
    FormulaRow{167, "1/(a + b*x + c/x) + d*x", "", AnyX},
    FormulaRow{168, "a*x^(b + c*x) + d*x", "", PositiveX},
    FormulaRow{169, "a*x^(b + c/x) + d*x", "", PositiveX},
    FormulaRow{170, "a*x^(b + c*ln(x)) + d*x", "", PositiveX},
    FormulaRow{171, "a*x^(b*x + c*x^2) + d*x", "a*x^(b*x + c*(x*x)) + d*x", PositiveX},
    FormulaRow{172, "a*exp(b*x + c*sqrt(x)) + d*x", "", PositiveX},
    FormulaRow{173, "a*exp(b/x + c*x) + d*x", "", AnyX},
    FormulaRow{174, "(a + x)/(b + c*x) + d*x^2", "(a + x)/(b + c*x) + d*(x*x)", AnyX},
    FormulaRow{175, "(a + x)/(b + c*x^2) + d*x", "(a + x)/(b + c*(x*x)) + d*x", AnyX},
    FormulaRow{176, "a*sinh(b*x) + c*x", "", AnyX},
    FormulaRow{177, "a*cosh(b*x) + c*x", "", AnyX},
    FormulaRow{178, "sqrt(a - (x - b)^2) + c*x", "sqrt(a - (x - b)*(x - b)) + c*x", RootAnyX},
    FormulaRow{179, "sqrt(a - b*(x - c)^2) + d*x^3", "sqrt(a - b*((x - c)*(x - c))) + d*((x*x)*x)", RootAnyX},
    FormulaRow{180, "a*cosh(b*x) + c*x^2", "a*cosh(b*x) + c*(x*x)", AnyX},
    FormulaRow{181, "a*sinh(b*x) + c*x^2", "a*sinh(b*x) + c*(x*x)", AnyX},
    FormulaRow{182, "sqrt(a - b*(x - c)^2) + d*x^2", "sqrt(a - b*((x - c)*(x - c))) + d*(x*x)", RootAnyX},
    FormulaRow{183, "a*x^(b/x) + c*ln(x)", "", PositiveX},
    FormulaRow{184, "1/(a + b*ln(x)) + c*ln(x)", "", PositiveX},

    FormulaRow{185, "a*ln(b + x)^c + d*ln(x)", "", PositiveX},
    FormulaRow{186, "a*ln(b + x)^c + d*ln(x)^2", "a*ln(b + x)^c + d*(ln(x)*ln(x))", PositiveX},
    FormulaRow{187, "a*b^x*x^c + d*ln(x)", "", PositiveX},
    FormulaRow{188, "a*b^(1/x)*x^c + d*ln(x)", "", PositiveX},
    FormulaRow{189, "a*exp((ln(x) - b)^2/c) + d*ln(x)", "a*exp(((ln(x) - b)*(ln(x) - b))/c) + d*ln(x)", PositiveX},
    FormulaRow{190, "1/(a*(b + x)^2 + c) + d*ln(x)", "1/(a*((b + x)*(b + x)) + c) + d*ln(x)", PositiveX},
    FormulaRow{191, "a*(x/b)^c*exp(x/b) + d*ln(x)", "", PositiveX},
    FormulaRow{192, "a*exp((x - b)^2/c) + d*ln(x)", "a*exp(((x - b)*(x - b))/c) + d*ln(x)", PositiveX},
    FormulaRow{193, "1/(a + b*x + c/x) + d*ln(x)", "", PositiveX},
    FormulaRow{194, "a*x^(b + c*x) + d*ln(x)", "", PositiveX},
    FormulaRow{195, "a*x^(b + c/x) + d*ln(x)", "", PositiveX},
    FormulaRow{196, "a*x^(b + c*ln(x)) + d*ln(x)", "", PositiveX},
    FormulaRow{197, "a*x^(b*x + c*x^2) + d*ln(x)", "a*x^(b*x + c*(x*x)) + d*ln(x)", PositiveX},
    FormulaRow{198, "a*exp(b*x + c*sqrt(x)) + d*ln(x)", "", PositiveX},
    FormulaRow{199, "a*exp(b/x + c*x) + d*ln(x)", "", PositiveX},
    FormulaRow{200, "(a + x)/(b + c*x) + d*ln(x)^2", "(a + x)/(b + c*x) + d*(ln(x)*ln(x))", PositiveX},
    FormulaRow{201, "(a + x)/(b + c*x^2) + d*ln(x)", "(a + x)/(b + c*(x*x)) + d*ln(x)", PositiveX},
    FormulaRow{202, "a*sinh(b*x) + c*ln(x)", "", PositiveX},
    FormulaRow{203, "a*cosh(b*x) + c*ln(x)", "", PositiveX},
    FormulaRow{204, "sqrt(a - (x - b)^2) + c*ln(x)", "sqrt(a - (x - b)*(x - b)) + c*ln(x)", RootPositiveX},
    FormulaRow{205, "sqrt(a - b*(x - c)^2) + d*ln(x)", "sqrt(a - b*((x - c)*(x - c))) + d*ln(x)", RootPositiveX},
    FormulaRow{206, "a*cosh(b*x) + c*ln(x)^2", "a*cosh(b*x) + c*(ln(x)*ln(x))", PositiveX},
    FormulaRow{207, "a*sinh(b*x) + c*ln(x)^2", "a*sinh(b*x) + c*(ln(x)*ln(x))", PositiveX},
    FormulaRow{208, "sqrt(a - b*(x - c)^2) + d*ln(x)^2", "sqrt(a - b*((x - c)*(x - c))) + d*(ln(x)*ln(x))", RootPositiveX},
};
// clang-format on

// The engine names the natural logarithm "log".
std::string engine_syntax(std::string_view formula) {
    std::string text(formula);
    for (std::size_t at = text.find("ln("); at != std::string::npos; at = text.find("ln(", at + 4)) {
        text.replace(at, 3, "log(");
    }
    return text;
}

// Compiles the formula with the model routine's nine names.
void compile(std::string_view formula) {
    const std::array<engine::VariableName, 9> names{
        engine::VariableName("x"), engine::VariableName("x1"), engine::VariableName("a"),
        engine::VariableName("b"), engine::VariableName("c"),  engine::VariableName("d"),
        engine::VariableName("e"), engine::VariableName("f"),  engine::VariableName("g"),
    };
    platform::FixedText<engine::FormulaLength> text(engine_syntax(formula));
    platform::FixedText<engine::StatusLength> status;
    engine::parse_expression(text.span(), names, status.span());
    ASSERT_EQ(status.trimmed(), "ok") << formula;
}

double engine_value(const Sample& sample) {
    const auto& p = sample.parameters;
    const std::array<double, 9> values{sample.x, sample.x, p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
    return engine::evaluate_expression(values);
}

// The engine takes whole powers by the real power, which may round apart
// from the product by an ulp; a sum that nearly cancels enlarges that (model
// 179 near a root of its sum). The product texts demand the exact bits.
constexpr std::uint64_t WholePowerUlps = 16;

bool has_whole_power(std::string_view formula) { return formula.find("^2") != formula.npos || formula.find("^3") != formula.npos; }

std::string model_name(const ::testing::TestParamInfo<FormulaRow>& info) { return "model_" + std::to_string(info.param.model); }

class TableRowText : public models_test::EngineFormulaTest<FormulaRow> {};

TEST_P(TableRowText, BuiltInFormulaAgreesWithTheEngine) {
    const FormulaRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(compile(row.formula));
    const std::uint64_t allowed = has_whole_power(row.formula) ? WholePowerUlps : 0;
    for (const Sample& sample : samples_in(row.domain)) {
        const double built_in = models::evaluate_builtin_model(row.model, sample.x, sample.parameters);
        const double expected = engine_value(sample);
        ASSERT_TRUE(std::isfinite(expected)) << "x = " << sample.x << " lies outside the domain";
        EXPECT_LE(test_support::ulp_distance(expected, built_in), allowed)
            << "x = " << sample.x << ": engine " << expected << ", built-in " << built_in;
    }
}

INSTANTIATE_TEST_SUITE_P(Models128To208, TableRowText, ::testing::ValuesIn(Rows), model_name);

std::vector<FormulaRow> rows_with_whole_powers() {
    std::vector<FormulaRow> rows;
    for (const FormulaRow& row : Rows) {
        if (!row.products.empty()) rows.push_back(row);
    }
    return rows;
}

class ProductText : public models_test::EngineFormulaTest<FormulaRow> {};

TEST_P(ProductText, WholePowersAreProductsInTheirGrouping) {
    const FormulaRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(compile(row.products));
    for (const Sample& sample : samples_in(row.domain)) {
        EXPECT_TRUE(test_support::same_double(engine_value(sample),
                                              models::evaluate_builtin_model(row.model, sample.x, sample.parameters)))
            << "x = " << sample.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Models128To208, ProductText, ::testing::ValuesIn(rows_with_whole_powers()), model_name);

// Every row with a whole power has its product text, and no other row has one.
TEST(FormulaRows, ProductTextsStandExactlyWhereTheRowsHaveWholePowers) {
    for (const FormulaRow& row : Rows) {
        EXPECT_EQ(has_whole_power(row.formula), !row.products.empty()) << "model " << row.model;
        EXPECT_FALSE(has_whole_power(row.products)) << "model " << row.model;
    }
}

TEST(FormulaRows, CoverEveryModelFrom128To208Once) {
    for (std::size_t index = 0; index < Rows.size(); ++index) {
        EXPECT_EQ(Rows[index].model, static_cast<int>(128 + index));
    }
    EXPECT_EQ(Rows.size(), 81u);
}

}  // namespace
