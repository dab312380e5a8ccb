/*
 * Checks text of fixed length, in which blanks fill the unused end and carry no meaning in
 * comparisons. Operations on an existing string keep its length: what does not fit is dropped and
 * what is missing becomes blanks. Blank here means the space character alone, not a tab.
 */
#include "platform/text/fixed_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::FixedText;

TEST(FixedText, AssignmentTruncatesOrPads) {
    FixedText<5> text("abcdefg");
    EXPECT_EQ(text.view(), "abcde");
    text.assign("ab");
    EXPECT_EQ(text.view(), "ab   ");
    text.assign("");
    EXPECT_EQ(text.view(), "     ");
}

TEST(FixedText, PadWithBlanksFromAPosition) {
    std::string text = "abcdef";
    // The number is how many characters stay: 2 keeps "ab" and blanks the other four.
    platform::pad_with_blanks(text, 2);
    EXPECT_EQ(text, "ab    ");
    platform::pad_with_blanks(text, 9);  // beyond the end: nothing
    EXPECT_EQ(text, "ab    ");
}

TEST(FixedText, CopyStringPlacesWithoutPaddingAndDropsTheOverflow) {
    std::string text = "..........";
    platform::copy_string(text, 3, "xyz");
    EXPECT_EQ(text, "..xyz.....");
    // Positions count from 1, so 9 leaves room for two of the four characters in a text of ten.
    // Positions 11 and 0 lie outside and change nothing.
    platform::copy_string(text, 9, "1234");
    EXPECT_EQ(text, "..xyz...12");
    platform::copy_string(text, 11, "q");
    platform::copy_string(text, 0, "q");
    EXPECT_EQ(text, "..xyz...12");
}

TEST(FixedText, TrimmingRemovesTrailingBlanksOnly) {
    EXPECT_EQ(platform::trimmed_length("  ab c   "), 6u);
    EXPECT_EQ(platform::trim_string("  ab c   "), "  ab c");
    EXPECT_EQ(platform::trimmed_length("     "), 0u);
    EXPECT_EQ(platform::trimmed_length(""), 0u);
    EXPECT_EQ(platform::trim_string("ab\t"), "ab\t");
}

TEST(FixedText, FindSubstringIsOneBased) {
    // 0 is free to mean "not found" because positions start at 1; an empty pattern is found at 1.
    EXPECT_EQ(platform::find_substring("abcabc", "ca"), 3u);
    EXPECT_EQ(platform::find_substring("abcabc", "x"), 0u);
    EXPECT_EQ(platform::find_substring("abc", ""), 1u);
    EXPECT_EQ(platform::find_substring("ab", "abc"), 0u);
}

TEST(FixedText, ComparisonPadsTheShorterText) {
    EXPECT_TRUE(platform::compare_strings("ok", "ok   "));
    EXPECT_TRUE(platform::compare_strings("ok   ", "ok"));
    EXPECT_TRUE(platform::compare_strings("", "   "));
    EXPECT_FALSE(platform::compare_strings("ok", " ok"));
    EXPECT_FALSE(platform::compare_strings("ok", "okx"));
    // "ok" is padded to "ok ", and a blank differs from the tab.
    EXPECT_FALSE(platform::compare_strings("ok\t", "ok"));
    EXPECT_TRUE(FixedText<5>("error") == "error");
    EXPECT_TRUE(FixedText<10>("x1") == FixedText<3>("x1"));
}

TEST(FixedText, AdjustLeftMovesLeadingBlanksToTheEnd) {
    std::string text = "   ab c ";
    platform::adjust_left(text);
    // The length stays 8: the three leading blanks join the one already at the end.
    EXPECT_EQ(text, "ab c    ");
    std::string blank = "   ";
    platform::adjust_left(blank);
    EXPECT_EQ(blank, "   ");
}

}  // namespace
