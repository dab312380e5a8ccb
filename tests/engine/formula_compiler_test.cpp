/*
 * Checks what the parser makes of a formula: a status of five characters, a list of postfix codes
 * and a pool of constants. Each case goes through compile(), which releases the engine's tables
 * before it parses, since a parse on tables still held ends the program. The codes are compared as
 * they stand and no formula is evaluated here, so a wrong order of operations shows up as a wrong
 * order of codes.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiled_formula.hpp"

namespace {

using engine::Opcode;
using engine_test::A;
using engine_test::B;
using engine_test::C;
using engine_test::compile;
using engine_test::D;
using engine_test::X;
using engine_test::X1;

// The code is the same for every constant; the values stand apart in the pool, in the order of the
// text. So 2*-3 holds K twice, with the pool {2, 3} and the sign as a Negate of its own.
constexpr Opcode K = Opcode::PushConstant;

struct ProgramCase {
    const char* formula;
    std::vector<Opcode> opcodes;
    std::vector<double> constants;
};

// Operators of equal rank group from the left: a-b+c subtracts before it adds. The power binds
// tighter than a leading sign, so -x^2 is -(x^2), which is -9 for x = 3. A leading plus emits no
// code.
TEST(FormulaCompiler, EmitsPostfixCodesAndConstantsInTextOrder) {
    const ProgramCase cases[] = {
        {"a+b*x", {A, B, X, Opcode::Multiply, Opcode::Add}, {}},
        {"a-b+c", {A, B, Opcode::Subtract, C, Opcode::Add}, {}},
        {"a/b*c", {A, B, Opcode::Divide, C, Opcode::Multiply}, {}},
        {"-x^2", {X, K, Opcode::Power, Opcode::Negate}, {2}},
        {"+x", {X}, {}},
        {"2^(-3)", {K, K, Opcode::Negate, Opcode::Power}, {2, 3}},
        {"2*-3", {K, K, Opcode::Negate, Opcode::Multiply}, {2, 3}},
        {"a/-b", {A, B, Opcode::Negate, Opcode::Divide}, {}},
        {"sin(x)^2", {X, Opcode::FnSin, K, Opcode::Power}, {2}},
        {"exp(-x)", {X, Opcode::Negate, Opcode::FnExp}, {}},
        {"log10(x)", {X, Opcode::FnLog10}, {}},
        {"log(x)", {X, Opcode::FnLog}, {}},
        {"exp(1)", {K, Opcode::FnExp}, {1}},
        {"x1*x", {X1, X, Opcode::Multiply}, {}},
        {"3.5*x+2", {K, X, Opcode::Multiply, K, Opcode::Add}, {3.5, 2}},
        {"a-(b-(c-d))", {A, B, C, D, Opcode::Subtract, Opcode::Subtract, Opcode::Subtract}, {}},
        {"a/(b/(c/d))", {A, B, C, D, Opcode::Divide, Opcode::Divide, Opcode::Divide}, {}},
        {"((x))", {X}, {}},
        // Whatever follows the first complete expression is not read.
        {"a^b^c", {A, B, Opcode::Power}, {}},
        {"2(x+1)", {K}, {2}},
        {"a)(b", {A}, {}},
    };
    for (const auto& c : cases) {
        const auto compiled = compile(c.formula);
        EXPECT_EQ(compiled.status, "ok   ") << c.formula;
        EXPECT_EQ(compiled.opcodes, c.opcodes) << c.formula;
        EXPECT_EQ(compiled.constants, c.constants) << c.formula;
    }
}

// The names must stand in the order of the function codes, because the expected code is counted up
// from FnSin: cos is FnSin + 1, tan FnSin + 2.
TEST(FormulaCompiler, EachFunctionNameGivesItsCode) {
    const char* names[] = {"sin",  "cos",  "tan",  "asin", "acos",  "atan", "sinh",
                           "cosh", "tanh", "sind", "cosd", "tand",  "log",  "log10",
                           "nint", "anint", "aint", "exp", "sqrt",  "abs",  "floor"};
    std::int32_t code = static_cast<std::int32_t>(Opcode::FnSin);
    for (const char* name : names) {
        const auto compiled = compile(std::string(name) + "(x)");
        EXPECT_EQ(compiled.status, "ok   ") << name;
        EXPECT_EQ(compiled.opcodes, (std::vector<Opcode>{X, static_cast<Opcode>(code)})) << name;
        ++code;
    }
    // Ending one past FnFloor shows that the list covers the whole range of function codes with no
    // gap.
    EXPECT_EQ(code, static_cast<std::int32_t>(Opcode::FnFloor) + 1);
    EXPECT_EQ(static_cast<std::int32_t>(X), 29);
}

// The exponent letter may be d, e or q, so 2q2 is 2 times 10 squared. A comma ends the value,
// which leaves 1 of "1,5".
TEST(FormulaCompiler, NumberTokensAreReadByTheFreeFormatRules) {
    const std::pair<const char*, double> cases[] = {
        {"2d+1", 20.0}, {"1.5e-3", 0.0015}, {"6.02e+23", 6.02e+23}, {"1,5", 1.0},
        {".5", 0.5},    {"5.", 5.0},         {"2q2", 200.0},         {"007", 7.0},
    };
    for (const auto& [formula, value] : cases) {
        const auto compiled = compile(formula);
        EXPECT_EQ(compiled.status, "ok   ") << formula;
        EXPECT_EQ(compiled.constants, std::vector<double>{value}) << formula;
    }
}

// compile() fills the status with question marks first, so "error" can only come from the parse.
// Compare 2^-3 here with 2^(-3) above: after a power the sign needs parentheses, though after * or
// / it does not. Likewise 2x is a single token that is neither name nor number, while 2(x+1)
// compiles to the constant 2.
TEST(FormulaCompiler, FaultsGiveTheStatusError) {
    const char* cases[] = {
        "(a+b", "a)",                                 // parenthesis counts
        "a+*b", "()", "--x", "-+x", "2^-3", ")a(",    // an operator where an operand is due
        "a+", "sin", "",                              // no token left
        "pi", "2x", "sinx", "y", "x$", "=a",          // neither a name nor a number
        "(a(b))",                                     // "(" and its sum without ")"
        "(a)(b)", "sin(x)(y)",                        // ")" directly followed by "("
        ",", "x*,",                                   // a number token that gives no value
        "nan", "infinity", "inf", "2e",               // not decimal numbers
        "x*1\t5", "1\t",                              // a tab is a character of its number, not a blank
    };
    for (const char* formula : cases) EXPECT_EQ(compile(formula).status, "error") << formula;
}

TEST(FormulaCompiler, NamesMatchWholeWithBlanksFillingTheShorter) {
    const std::vector<engine::VariableName> names{engine::VariableName("X"), engine::VariableName("abcdefghij"),
                                                  engine::VariableName("t")};
    // The formula is lowered, the names are not: "X" never matches.
    EXPECT_EQ(compile("X", engine::FormulaLength, names).status, "error");
    const auto ten = compile("abcdefghij*t", engine::FormulaLength, names);
    EXPECT_EQ(ten.status, "ok   ");
    EXPECT_EQ(ten.opcodes, (std::vector<Opcode>{engine::push_variable(2), engine::push_variable(3),
                                                Opcode::Multiply}));
    // Eleven characters against a name of ten: a token cut to ten would match the second name, so
    // the status shows that the whole token is compared.
    EXPECT_EQ(compile("abcdefghijk", engine::FormulaLength, names).status, "error");
}

// A variable's code comes from its place in the list, counted from 1. The second "u" keeps its
// place but cannot be reached by name.
TEST(FormulaCompiler, TheFirstOfTwoEqualNamesWins) {
    const std::vector<engine::VariableName> names{engine::VariableName("u"), engine::VariableName("u")};
    EXPECT_EQ(compile("u", engine::FormulaLength, names).opcodes, std::vector<Opcode>{engine::push_variable(1)});
}

// The name exp is taken as the function even though the list holds it as a variable. It still
// occupies place 1, so x is pushed as variable 2.
TEST(FormulaCompiler, AFunctionNameIsNeverAVariable) {
    const std::vector<engine::VariableName> names{engine::VariableName("exp"), engine::VariableName("x")};
    const auto compiled = compile("exp(x)", engine::FormulaLength, names);
    EXPECT_EQ(compiled.opcodes, (std::vector<Opcode>{engine::push_variable(2), Opcode::FnExp}));
}

}  // namespace
