#include "engine/text_normalisation.hpp"

#include <string>

#include <gtest/gtest.h>

#include "compiled_formula.hpp"

namespace {

using engine_test::compile;

struct NormalisationCase {
    const char* formula;
    const char* normalised;  // without the padding
    const char* status;
};

// The parse hands the normalised text back in the caller's text, whatever
// the status.
TEST(TextNormalisation, ParseLeavesTheNormalisedTextInPlace) {
    const NormalisationCase cases[] = {
        {"A*X**2 + B", "a*x^2+b", "ok   "},
        {"2***x", "2^*x", "error"},
        {"2****x", "2^^x", "error"},
        {"  s in ( x )", "sin(x)", "ok   "},
        {"x* *2", "x**2", "error"},  // a "**" counts only before the blanks go
        {"LOG10(X)+Sqrt(A)", "log10(x)+sqrt(a)", "ok   "},
        {"x\t+ 1", "x\t+1", "error"},  // a tab is no blank: it continues the name
        {"\xC9x + 1", "\xC9x+1", "error"},  // letters outside A to Z stay
        {"", "", "error"},
        {"        ", "", "error"},
    };
    for (const auto& c : cases) {
        const auto compiled = compile(c.formula);
        std::string expected = c.normalised;
        expected.resize(engine::FormulaLength, ' ');
        EXPECT_EQ(compiled.normalised, expected) << c.formula;
        EXPECT_EQ(compiled.status, c.status) << c.formula;
    }
}

TEST(TextNormalisation, KeepsTheCallersLength) {
    const auto compiled = compile(" A ** B ", 9);
    EXPECT_EQ(compiled.normalised, "a^b      ");
    EXPECT_EQ(compiled.status, "ok   ");
}

TEST(TextNormalisation, RemoveBlanksKeepsEveryOtherCharacterInOrder) {
    std::string text = "  a b\t c  ";
    engine::remove_blanks(text);
    EXPECT_EQ(text, "ab\tc      ");
}

TEST(TextNormalisation, PowerReplacementStopsAtTheTextsEnd) {
    std::string text = "x*";
    engine::lower_case_and_power(text);
    EXPECT_EQ(text, "x*");
    text = "X**";
    engine::lower_case_and_power(text);
    EXPECT_EQ(text, "x^ ");
}

}  // namespace
