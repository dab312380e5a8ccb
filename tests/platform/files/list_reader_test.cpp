/*
 * Pins down how list-directed reads take values out of text records. A ListReader walks over a
 * vector of records and keeps its position between reads, while read_list_from_text does one read
 * on a single text. A read fills its items in order, goes on to further records while items are
 * open, and then drops the rest of the record it stopped in. The status tells how it ended, and
 * items that received no value keep their old contents, which is why the tests give them
 * recognisable starting values.
 */
#include "platform/files/io_status.hpp"
#include "platform/files/list_items.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using platform::ListReader;
using platform::StatusEndOfFile;
using platform::StatusOk;
using platform::TextTarget;

TEST(ListReader, ValuesSpanRecordsAndTheNextReadStartsOnTheFollowingRecord) {
    const std::vector<std::string> records = {"  1.5  2.5", "", "   ", "3.5 4.5 tag", "5.5"};
    ListReader reader(records);
    // One span item stands for three values, and the empty and the blank record between 2.5 and
    // 3.5 are passed over.
    std::array<double, 3> first{};
    ASSERT_EQ(reader.read({std::span<double>(first)}), StatusOk);
    EXPECT_EQ(first, (std::array<double, 3>{1.5, 2.5, 3.5}));
    EXPECT_EQ(reader.next_record(), 4u);  // 4.5 and the tag are not read
    double next = 0;
    ASSERT_EQ(reader.read({&next}), StatusOk);
    EXPECT_EQ(next, 5.5);
    // All records are used up, so the read reports the end of the data and leaves the earlier 5.5
    // in place.
    EXPECT_EQ(reader.read({&next}), StatusEndOfFile);
    EXPECT_EQ(next, 5.5);
}

TEST(ListReader, SeparatorsAreBlanksTabsCommasAndRecordEnds) {
    const std::vector<std::string> records = {"1,2\t3 , 4", ",5", ",", ",6"};
    ListReader reader(records);
    // The sixth item starts at -1 so that a null value can be told from a stored number.
    std::array<std::int32_t, 7> values{0, 0, 0, 0, 0, -1, 0};
    ASSERT_EQ(reader.read({std::span<std::int32_t>(values)}), StatusOk);
    // A record end counts as a blank: the comma that begins a record after a
    // value separates it from the next, while a second comma (after "5,")
    // is a null value.
    EXPECT_EQ(values, (std::array<std::int32_t, 7>{1, 2, 3, 4, 5, -1, 6}));
}

struct NullCase {
    const char* record;
    std::array<double, 3> expected;  // the items start as 7, 8, 9
};

// A null value uses up its item: in "1,,3" the second item keeps its 8 and the 3 goes to the
// third. Blanks around a comma belong to that one separator, so "1 , , 3" reads the same. A slash
// ends the read at once, so in "1,2/3" the 3 is not reached and the last item stays 9.
const NullCase NullCases[] = {
    {"1,,3", {1, 8, 3}},
    {",2,3", {7, 2, 3}},
    {" , 2 , , ", {7, 2, 9}},
    {"1 , , 3", {1, 8, 3}},
    {",,,", {7, 8, 9}},
    {"1/", {1, 8, 9}},
    {"/", {7, 8, 9}},
    {"1,2/3", {1, 2, 9}},
    {"1 2 /", {1, 2, 9}},
    {",/", {7, 8, 9}},
};

TEST(ListReader, NullValuesAndTheSlashLeaveItemsAsTheyWere) {
    for (const NullCase& c : NullCases) {
        std::array<double, 3> values{7, 8, 9};
        // The status is OK even where items got no value, so a caller cannot learn from it how
        // many were filled.
        EXPECT_EQ(platform::read_list_from_text(c.record, {&values[0], &values[1], &values[2]}), StatusOk)
            << c.record;
        EXPECT_EQ(values, c.expected) << c.record;
    }
}

TEST(ListReader, LoneSeparatorTakesNoValueWithoutFailing) {
    // The extrapolation dialog's fields: "/" and "," keep the value, an
    // empty or blank text is the end of the data.
    float value = 4.25f;
    EXPECT_EQ(platform::read_list_from_text("/", {&value}), StatusOk);
    EXPECT_EQ(platform::read_list_from_text(",", {&value}), StatusOk);
    EXPECT_EQ(platform::read_list_from_text("  /  ", {&value}), StatusOk);
    EXPECT_EQ(value, 4.25f);
    EXPECT_EQ(platform::read_list_from_text("", {&value}), StatusEndOfFile);
    EXPECT_EQ(platform::read_list_from_text("     ", {&value}), StatusEndOfFile);
    EXPECT_EQ(value, 4.25f);
    std::int32_t count = 250;
    // The read stops once its items are filled; the 5 behind the comma is neither stored nor an
    // error.
    EXPECT_EQ(platform::read_list_from_text("100,5", {&count}), StatusOk);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(platform::read_list_from_text("1.5", {&value}), StatusOk);
    EXPECT_EQ(value, 1.5f);
}

// Values are stored one by one as they are read, so a failure at the third item leaves the first
// two changed.
TEST(ListReader, FailuresKeepWhatWasReadBefore) {
    struct Case {
        const char* record;
        int status;
        std::array<std::int32_t, 3> expected;  // the items start as 7, 8, 9
    };
    // An integer item refuses a decimal point, a quoted text, a number beyond 32 bits and a repeat
    // count such as 3*1. The item that fails keeps its old value, as do those behind it: "1 2.5 3"
    // gives 1, 8, 9.
    const Case cases[] = {
        {"1 2", StatusEndOfFile, {1, 2, 9}},
        {"1 x 3", platform::ErrorListSyntax, {1, 8, 9}},
        {"1 2.5 3", platform::ErrorListSyntax, {1, 8, 9}},
        {"\"1\" 2 3", platform::ErrorListSyntax, {7, 8, 9}},
        {"1 2 nan", platform::ErrorListSyntax, {1, 2, 9}},
        {"1 2 99999999999", platform::ErrorListSyntax, {1, 2, 9}},
        {"3*1 2 3", platform::ErrorListSyntax, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        std::array<std::int32_t, 3> values{7, 8, 9};
        EXPECT_EQ(platform::read_list_from_text(c.record, {std::span<std::int32_t>(values)}), c.status) << c.record;
        EXPECT_EQ(values, c.expected) << c.record;
    }
}

TEST(ListReader, AfterAFailureTheNextReadStartsAfterTheFailingRecord) {
    const std::vector<std::string> records = {"A=", "2.5", "x 1", "3.5"};
    // The second argument is the index of the record to start from, so "A=" is skipped and the
    // first read takes 2.5.
    ListReader reader(records, 1);
    float value = 0;
    ASSERT_EQ(reader.read({&value}), StatusOk);
    EXPECT_EQ(reader.read({&value}), platform::ErrorListSyntax);
    // The failure at x has used up its whole record, the 1 included. Without that step the next
    // read would meet the same x again.
    EXPECT_EQ(reader.next_record(), 3u);
    ASSERT_EQ(reader.read({&value}), StatusOk);
    EXPECT_EQ(value, 3.5f);
}

// The arrays hold no terminating zero, so the text is built from their full length and its padding
// blanks stay visible.
std::string text_of(std::span<const char> chars) { return std::string(chars.begin(), chars.end()); }

struct TextCase {
    std::vector<std::string> records;
    int status;
    // Shorter texts are padded with blanks and longer ones cut at 12, so "thirteen chars!" ends as
    // "thirteen cha".
    const char* expected;  // 12 characters
};

TEST(ListReader, Texts) {
    // Without quotes a blank, comma or slash ends the text; within quotes they are part of it. A
    // doubled quote stands for one quote, and a text still open at the end of a record goes on in
    // the next with nothing put between. Thus "a"" stays open after its doubled quote: a following
    // record b leaves it unclosed, while one that begins with a quote closes it.
    const TextCase cases[] = {
        {{"0.2000E+01 -.1000E+01"}, StatusOk, "0.2000E+01  "},
        {{"  abc,def"}, StatusOk, "abc         "},
        {{"abc/def"}, StatusOk, "abc         "},
        {{"\" two words \" rest"}, StatusOk, " two words  "},
        {{"\"It\"\"s\""}, StatusOk, "It\"s        "},
        {{"\"\"\"\""}, StatusOk, "\"           "},
        {{"\"\""}, StatusOk, "            "},
        {{"\"a, b/c\""}, StatusOk, "a, b/c      "},
        {{"\"over", "lines\""}, StatusOk, "overlines   "},
        {{"\"a\"", "\"b\""}, StatusOk, "a           "},
        {{"\"thirteen chars!\""}, StatusOk, "thirteen cha"},
        {{"it's"}, StatusOk, "it's        "},
        {{"\"unclosed", "still"}, StatusEndOfFile, "............"},
        {{"\"a\"\"", "b"}, StatusEndOfFile, "............"},
        // Whatever follows the closing quote on its record is not read.
        {{"\"abc\"x"}, StatusOk, "abc         "},
        {{"\"a\"\"", "\"b"}, StatusOk, "a\"          "},
    };
    for (const TextCase& c : cases) {
        // The dots show whether the item was written at all: after an unclosed text they must
        // still be there.
        std::string label(12, '.');
        ListReader reader(c.records);
        EXPECT_EQ(reader.read({TextTarget{label}}), c.status) << c.records[0];
        EXPECT_EQ(label, c.expected) << c.records[0];
    }
}

TEST(ListReader, AfterAQuotedTextWithCharactersBehindItTheNextValueIsOnTheNextRecord) {
    const std::vector<std::string> records = {"\"abc\"x 5", "7"};
    ListReader reader(records);
    std::array<char, 4> text{};
    std::int32_t value = 0;
    // The x directly behind the closing quote causes the rest of that record to be passed over, so
    // the number comes from the next record as 7 and not from the 5.
    ASSERT_EQ(reader.read({TextTarget{text}, &value}), StatusOk);
    EXPECT_EQ(text_of(text), "abc ");
    EXPECT_EQ(value, 7);
}

TEST(ListReader, TicksLabelsReadBackFromTheirFields) {
    // The tick-label file: fields one blank apart, nine to a line; the second
    // read starts on the line after the first group.
    const std::vector<std::string> records = {
        "0.0000E+00 0.2000E+01 0.4000E+01", "-.6000E+00 0.1000000+101"};
    // Three items take the whole first record. The labels stay text, so their exponent form is
    // kept as written and not converted.
    ListReader reader(records);
    std::array<std::array<char, 12>, 3> x_labels{};
    ASSERT_EQ(reader.read({TextTarget{x_labels[0]}, TextTarget{x_labels[1]}, TextTarget{x_labels[2]}}), StatusOk);
    std::array<std::array<char, 12>, 2> y_labels{};
    ASSERT_EQ(reader.read({TextTarget{y_labels[0]}, TextTarget{y_labels[1]}}), StatusOk);
    EXPECT_EQ(text_of(x_labels[2]), "0.4000E+01  ");
    EXPECT_EQ(text_of(y_labels[0]), "-.6000E+00  ");
    // The field has 13 characters and the label 12, so the last digit of the exponent is cut off.
    EXPECT_EQ(text_of(y_labels[1]), "0.1000000+10");
}

TEST(ListReader, MixedItemsOfOneRead) {
    const std::vector<std::string> records = {" 12  \"name\"  2.5", "-0.125D+01 rest"};
    ListReader reader(records);
    std::int32_t count = 0;
    std::array<char, 6> name{};
    float single = 0;
    double precise = 0;
    // A blank follows the closing quote here, so 2.5 is still read from the same record, unlike
    // after characters that touch the quote. The last item is open at the record's end and comes
    // from the next one, where the letter D marks the exponent: -0.125 times 10 is -1.25.
    ASSERT_EQ(reader.read({&count, TextTarget{name}, &single, &precise}), StatusOk);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(text_of(name), "name  ");
    EXPECT_EQ(single, 2.5f);
    EXPECT_EQ(precise, -1.25);
    // The index equals the number of records: the word left over in the second record has been
    // dropped with it.
    EXPECT_EQ(reader.next_record(), 2u);
}

TEST(ListReader, NumberTextsIntoATextItem) {
    std::array<char, 4> text{};
    // A text item takes the characters of a number as they stand and cuts them to its length.
    EXPECT_EQ(platform::read_list_from_text("12345", {TextTarget{text}}), StatusOk);
    EXPECT_EQ(text_of(text), "1234");
}

// By default a tab separates values like a blank. With BlanksOnly it becomes part of the value's
// text, so a 1 with a tab behind it is no longer a number and the item keeps its 7.
TEST(ListReader, WithBlanksOnlyATabIsACharacterOfItsValue) {
    struct Case {
        const char* text;
        int status;  // with blanks only
        double value;
    };
    // The same texts with the tab as a blank: every one reads 1.
    const Case cases[] = {
        {"1\t5", platform::ErrorListSyntax, 7},
        {"1\t", platform::ErrorListSyntax, 7},
        {"1", StatusOk, 1},
    };
    for (const Case& c : cases) {
        double value = 7;
        EXPECT_EQ(platform::read_list_from_text(c.text, {&value}, platform::Blanks::BlanksOnly), c.status) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // Set back to 7 so that the 1 expected below must come from the second read.
        value = 7;
        EXPECT_EQ(platform::read_list_from_text(c.text, {&value}), StatusOk) << c.text;
        EXPECT_EQ(value, 1) << c.text;
    }
}

TEST(ListReader, CarriageReturnsInsideARecordAreNotSeparators) {
    double value = 0;
    // Records must be handed over without their line ends: a carriage return left behind joins the
    // value and makes the number unreadable.
    EXPECT_EQ(platform::read_list_from_text("1.5\r", {&value}), platform::ErrorListSyntax);
}

}  // namespace
