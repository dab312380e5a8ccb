/*
 * Checks how formula text is cut into tokens and how parentheses are counted before compilation.
 * Each case goes through the whole parse, so tokens, status and opcodes can be compared together.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiled_formula.hpp"

namespace {

using engine_test::compile;

struct TokenCase {
    const char* formula;
    std::vector<std::string> tokens;
};

// After a number, "e" or "d" takes the next character along as its exponent sign, so "2d+1" is one
// token while "2*d+1" is five.
TEST(Tokenizer, SplitsNamesNumbersAndSingleCharacters) {
    const TokenCase cases[] = {
        {"x1+x", {"x1", "+", "x"}},
        {"a*exp(-b*x)", {"a", "*", "exp", "(", "-", "b", "*", "x", ")"}},
        {"1.5e-3*x", {"1.5e-3", "*", "x"}},
        {".5+5.", {".5", "+", "5."}},
        {"2d+1", {"2d+1"}},
        {"2*d+1", {"2", "*", "d", "+", "1"}},
        {"6.02e+23/x", {"6.02e+23", "/", "x"}},
        {"2x", {"2x"}},
        {"x2", {"x2"}},
        {"a2b+x$", {"a2b", "+", "x$"}},
        {"1,5", {"1,5"}},
        {"=a,", {"=", "a,"}},
        {"x^2e", {"x", "^", "2e"}},  // "e" at the end takes the blank after the text
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(compile(c.formula).tokens, c.tokens) << c.formula;
}

TEST(Tokenizer, ANumberEndingInEAbsorbsAParenthesisThatIsThenNotCounted) {
    const auto compiled = compile("2e(x)");
    EXPECT_EQ(compiled.tokens, (std::vector<std::string>{"2e(x", ")"}));
    EXPECT_EQ(compiled.status, "error");
}

TEST(Tokenizer, UnequalParenthesisCountsCompileNothing) {
    for (const char* formula : {"(a+b", "a)", "((x)"}) {
        const auto compiled = compile(formula);
        EXPECT_EQ(compiled.status, "error") << formula;
        EXPECT_TRUE(compiled.opcodes.empty()) << formula;
        // The engine's own program must be empty too, or a later evaluation would still find
        // something to run.
        EXPECT_TRUE(engine::engine_state().program.opcodes.empty()) << formula;
    }
}

TEST(Tokenizer, OnlyTheCountsAreCompared) {
    EXPECT_EQ(compile(")a(").status, "error");  // passes the count, fails in the compiler
    // One parenthesis of each kind passes the count. The program then holds only the load of a;
    // "b" adds nothing to it.
    const auto compiled = compile("a)(b");
    EXPECT_EQ(compiled.status, "ok   ");
    EXPECT_EQ(compiled.opcodes, std::vector<engine::Opcode>{engine_test::A});
}

TEST(Tokenizer, ATokenKeepsItsFirst255Characters) {
    const std::string name(300, 'q');
    // The text has 302 characters, so a length of 310 is passed to hold it all.
    const auto compiled = compile(name + "+x", 310);
    ASSERT_EQ(compiled.tokens.size(), 3u);
    EXPECT_EQ(compiled.tokens[0], std::string(255, 'q'));
    EXPECT_EQ(compiled.status, "error");
}

}  // namespace
