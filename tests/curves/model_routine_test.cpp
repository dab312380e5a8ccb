// The model routine: the formula file, compiling once per run, the silent
// end on a formula that does not compile, and the choice of formula.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "curves/model_routine.hpp"
#include "tests/curves/curve_test_environment.hpp"
#include "tests/support/numeric.hpp"

namespace {

using curves::Abscissae;
using curves::CurveValues;
using curves::ParameterValues;
using test_support::same_double;
using test_support::write_file;

class ModelRoutine : public curves_test::CurveTestEnvironment {
protected:
    ModelRoutine() {
        abscissae[0][0] = 0.5;
        abscissae[0][1] = 1.25;
        abscissae[0][2] = -2.0;
        abscissae[1][0] = 99.0;  // a second variable, never read
        model_values.fill(-7.0);
    }

    void evaluate(int model_number, int count = 3) {
        curves::evaluate_model(count, model_number, parameters, model_values, abscissae);
    }

    Abscissae abscissae{};
    ParameterValues parameters{2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    CurveValues model_values{};
};

// Characters 9 on of line 2, lowered; "x1" is the abscissa as well.
TEST_F(ModelRoutine, EvaluatesTheFormulaFromCharacterNineOfLineTwo) {
    write_file("iteste.npa", " 1\r\n 0\r\nabcdefghA*SIN(B*X)+X1\r\nnot read\r\n");
    evaluate(curves::UserFormulaModel);
    for (int i = 0; i < 3; ++i) {
        const double x = abscissae[0][i];
        EXPECT_TRUE(same_double(2.0 * std::sin(3.0 * x) + x, model_values[i])) << i;
    }
    EXPECT_TRUE(same_double(-7.0, model_values[3]));
}

TEST_F(ModelRoutine, HandsEveryParameterToTheFormula) {
    parameters = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    write_file("iteste.npa", " 0 0\r\n        a+b+c+d+e+f+g\r\n");
    evaluate(curves::UserFormulaModel, 1);
    EXPECT_TRUE(same_double(28.0, model_values[0]));
}

TEST_F(ModelRoutine, CompilesTheFormulaOncePerRun) {
    write_file("iteste.npa", " 0 0\r\nFUNCAO: a*x\r\n");
    evaluate(curves::UserFormulaModel);
    write_file("iteste.npa", " 0 0\r\nFUNCAO: b*x\r\n");
    evaluate(curves::UserFormulaModel);
    EXPECT_TRUE(same_double(2.0 * 1.25, model_values[1]));
}

TEST_F(ModelRoutine, ComputesNothingForNoPoints) {
    evaluate(curves::UserFormulaModel, 0);
    EXPECT_FALSE(exists("iteste.npa"));
    EXPECT_TRUE(same_double(-7.0, model_values[0]));
}

TEST_F(ModelRoutine, LeavesTheValuesForANumberWithoutFormula) {
    evaluate(209);
    evaluate(-1);
    EXPECT_FALSE(exists("iteste.npa"));
    EXPECT_TRUE(same_double(-7.0, model_values[0]));
}

TEST_F(ModelRoutine, EvaluatesTheBuiltInFormulaOfTheNumber) {
    evaluate(6);  // a*x + b
    EXPECT_TRUE(same_double(2.0 * 0.5 + 3.0, model_values[0]));
    EXPECT_TRUE(same_double(2.0 * -2.0 + 3.0, model_values[2]));
}

class FormulaThatDoesNotCompile : public ModelRoutine, public ::testing::WithParamInterface<const char*> {};

// The frame is set to close without asking and the program ends with status
// 0; nothing is shown.
TEST_P(FormulaThatDoesNotCompile, EndsTheProgramSilently) {
    write_file("iteste.npa", GetParam());
    EXPECT_EQ(0, run([this] { evaluate(curves::UserFormulaModel); }));
    const auto exits = backend.calls_of("setexitqq");
    ASSERT_EQ(1u, exits.size());
    EXPECT_EQ(std::vector<long>{2}, exits[0].numbers);
    EXPECT_EQ(0u, backend.count("messageboxqq"));
    EXPECT_TRUE(same_double(-7.0, model_values[0]));
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaThatDoesNotCompile,
                         ::testing::Values(" 0 0\r\nFUNCAO: 2***x\r\n",  // 2^*x
                                           " 0 0\r\nFUNCAO: sin(x\r\n",
                                           " 0 0\r\nFUNCAO: y*x\r\n",  // y is no name of the routine
                                           " 0 0\r\nFUNCAO:\r\n"));     // a formula of blanks

class BadFormulaFile : public ModelRoutine, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadFormulaFile, EndsWithTheErrorReportNamingTheFile) {
    write_file("iteste.npa", GetParam());
    EXPECT_TRUE(run([this] { evaluate(curves::UserFormulaModel); }).has_value());
    const auto boxes = backend.calls_of("messageboxqq");
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].text.find("iteste.npa")) << boxes[0].text;
}

INSTANTIATE_TEST_SUITE_P(Files, BadFormulaFile,
                         ::testing::Values("",                         // empty, as a missing file is made
                                           " 0 0\r\n",                 // no line 2
                                           " 0 x\r\nFUNCAO: a*x\r\n",  // line 1 not two integers
                                           " 0\r\n"));                 // one integer, then the end

TEST(ToLowerCase, LowersOnlyTheLettersAToZ) {
    std::string text = "ABC xyz [Z]@\xC0\xC9 9";
    text.resize(255, ' ');
    curves::to_lower_case(text);
    EXPECT_EQ("abc xyz [z]@\xC0\xC9 9", text.substr(0, 16));
    EXPECT_EQ(std::string(239, ' '), text.substr(16));
}

}  // namespace
