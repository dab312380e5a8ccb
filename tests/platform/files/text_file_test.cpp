/*
 * Runs TextFile against real files and compares both the status of each call and the bytes left on
 * disk. The usual path is to put content in place with write_file or through TextFile itself, open
 * it, read or write by the try_ calls, close, and look at the result with read_file. File names
 * are relative, so each test makes its TempDirectory before it touches a file. Several opens spell
 * the name in another case than the entry on disk and still have to find it.
 */
#include "platform/files/text_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/files/io_status.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/text/windows1252.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/unwritable_file.hpp"

namespace {

namespace fs = std::filesystem;
using platform::OpenMode;
using platform::StatusEndOfFile;
using platform::StatusOk;
using platform::TextFile;
using test_support::read_file;
using test_support::write_file;

// Takes the whole span, fill included, so a comparison also checks the blanks behind a short text.
std::string text_of(std::span<const char> chars) { return std::string(chars.begin(), chars.end()); }

TEST(TextFile, WritesEndWithCarriageReturnAndLineFeed) {
    test_support::TempDirectory directory;
    TextFile file;
    ASSERT_EQ(file.try_open("GRAFIC3.DAT", OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(file.try_write_record("0.2500000E+01 -.1250000E+00  <--   2 (X,Y)"), StatusOk);
    // A list write puts one blank in front of its text, so " 1" reaches the file as two blanks and
    // the digit, while a record is written as given.
    ASSERT_EQ(file.try_write_list({std::string_view(" 1")}), StatusOk);
    ASSERT_EQ(file.try_write_record(""), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    // The empty record leaves a bare line end, which is why the content closes with two of them in
    // a row.
    EXPECT_EQ(read_file("GRAFIC3.DAT"), "0.2500000E+01 -.1250000E+00  <--   2 (X,Y)\r\n  1\r\n\r\n");
}

TEST(TextFile, ContentStaysUntilTheFirstWriteWhichReplacesIt) {
    test_support::TempDirectory directory;
    write_file("deltax", "old line 1\r\nold line 2\r\nold line 3\r\n");
    TextFile file;
    ASSERT_EQ(file.try_open("deltax", OpenMode::CreateIfMissing), StatusOk);
    std::array<char, 10> record{};
    ASSERT_EQ(file.try_read_record(record), StatusOk);
    EXPECT_EQ(text_of(record), "old line 1");
    // Neither the open nor a read may change the file, so all three old lines must still be on
    // disk here.
    EXPECT_EQ(read_file("deltax"), "old line 1\r\nold line 2\r\nold line 3\r\n");
    ASSERT_EQ(file.try_write_record("0.2E+01"), StatusOk);
    // Past the first write the file's end is reached.
    EXPECT_EQ(file.try_read_record(record), StatusEndOfFile);
    ASSERT_EQ(file.try_close(), StatusOk);
    EXPECT_EQ(read_file("deltax"), "0.2E+01\r\n");
}

TEST(TextFile, OpenedAndClosedWithoutWritingKeepsTheContent) {
    test_support::TempDirectory directory;
    write_file("AVS", "  1\r\n");
    TextFile file;
    ASSERT_EQ(file.try_open("avs", OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    EXPECT_EQ(read_file("AVS"), "  1\r\n");
    // The lower case name must have led to AVS. An entry called avs would mean that the open had
    // created a second file beside it.
    EXPECT_FALSE(fs::exists("avs"));
}

// An open for writing holds the file from the open on, and reads nothing
// of it: a file that its user may write but not read opens, and its content
// stays until the first write, which replaces all of it.
TEST(TextFile, AnOpenForWritingReadsNothingAndKeepsTheContentUntilTheFirstWrite) {
    test_support::TempDirectory directory;
    TextFile file;
    ASSERT_EQ(file.try_open("Predict_sup.dat", OpenMode::CreateForWriting), StatusOk);
    EXPECT_TRUE(fs::exists("Predict_sup.dat"));
    ASSERT_EQ(file.try_close(), StatusOk);
    // The open alone creates the missing file, and closing without a write leaves it at 0 bytes.
    EXPECT_EQ(fs::file_size("Predict_sup.dat"), 0u);

    write_file("Predict_sup.dat", "former line 1\r\nformer line 2\r\n");
    // With the right to write alone, an open that also asked for reading would be refused.
    fs::permissions("Predict_sup.dat", fs::perms::owner_write);
    {
        // The scope covers just the open; the read, the close and the change of permissions come
        // after this object is gone.
        const test_support::FileModesEnforced as_every_user;
        ASSERT_EQ(file.try_open("PREDICT_SUP.DAT", OpenMode::CreateForWriting), StatusOk);
    }
    std::array<char, 13> record{};
    // Two lines are on disk, yet the first read already answers end of file, because nothing of
    // the content is taken in by an open for writing.
    EXPECT_EQ(file.try_read_record(record), StatusEndOfFile);
    ASSERT_EQ(file.try_close(), StatusOk);
    // The right to read has to come back before read_file can look at the content.
    fs::permissions("Predict_sup.dat", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read_file("Predict_sup.dat"), "former line 1\r\nformer line 2\r\n");

    // The same open once more, now followed by a write, which must leave no trace of the two
    // former lines.
    ASSERT_EQ(file.try_open("Predict_sup.dat", OpenMode::CreateForWriting), StatusOk);
    ASSERT_EQ(file.try_write_record("new"), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    EXPECT_EQ(read_file("Predict_sup.dat"), "new\r\n");
}

// Takes the way in which the file is made unwritable as its parameter, so the same expectations
// run for each of them.
class UnwritableFileTest : public ::testing::TestWithParam<test_support::Unwritable> {};

// A file that reads but cannot be written fails an open for writing with
// the status its first write would have had, and keeps what it holds; an
// open for reading still succeeds.
TEST_P(UnwritableFileTest, FailsAnOpenForWritingAtTheOpen) {
    test_support::TempDirectory directory;
    const test_support::FileModesEnforced as_every_user;
    test_support::make_unwritable("GRAF2INF.DAT", GetParam(), "former band\r\n");
    // The former content is read back from disk instead of being repeated as a literal, so the
    // last comparison holds whatever make_unwritable really stored.
    const std::string former = read_file("GRAF2INF.DAT");
    TextFile file;
    EXPECT_EQ(file.try_open("graf2inf.dat", OpenMode::CreateForWriting), platform::ErrorPermissionDenied);
    // The refused open must leave the object closed, since the same object opens the file again on
    // the next line.
    EXPECT_FALSE(file.is_open());
    ASSERT_EQ(file.try_open("graf2inf.dat", OpenMode::CreateIfMissing), StatusOk);
    // This mode does not need the right to write at the open, so the refusal comes only here. It
    // must not spoil the close or the content that follow.
    EXPECT_EQ(file.try_write_record("x"), platform::ErrorPermissionDenied);
    ASSERT_EQ(file.try_close(), StatusOk);
    EXPECT_EQ(read_file("GRAF2INF.DAT"), former);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableFileTest,
                         ::testing::Values(test_support::Unwritable::KernelAttribute,
                                           test_support::Unwritable::ReadOnlyMode),
                         [](const auto& info) { return test_support::to_string(info.param); });

TEST(TextFile, LinesEndAtLineFeedWithACarriageReturnBeforeItDropped) {
    test_support::TempDirectory directory;
    // Holds one line for each case: ended by both characters, ended by a line feed alone, empty,
    // with a carriage return inside that must be kept, and without any line end.
    write_file("lines", "crlf\r\nlf\n\r\nin\rside\r\nlast without end");
    TextFile file;
    ASSERT_EQ(file.try_open("lines", OpenMode::MustExist), StatusOk);
    const char* expected[] = {"crlf", "lf", "", "in\rside", "last without end"};
    for (const char* line : expected) {
        // The longest line, "last without end", has 16 characters, so 20 places cut none of them,
        // and trim_string takes off the fill.
        std::array<char, 20> record{};
        ASSERT_EQ(file.try_read_record(record), StatusOk);
        EXPECT_EQ(platform::trim_string(text_of(record)), line);
    }
    std::array<char, 20> record{};
    // The unended line counts as one line and is followed by the end of the file, not by a further
    // empty line.
    EXPECT_EQ(file.try_read_record(record), StatusEndOfFile);
}

TEST(TextFile, CreateIfMissingMakesAnEmptyFileAndMustExistFails) {
    test_support::TempDirectory directory;
    TextFile file;
    EXPECT_EQ(file.try_open("PREDICT_SUP.DAT", OpenMode::MustExist), platform::ErrorFileNotFound);
    // A failed open leaves the object usable, so the next open can go through the same one.
    EXPECT_FALSE(file.is_open());
    ASSERT_EQ(file.try_open("PREDICT_SUP.DAT", OpenMode::CreateIfMissing), StatusOk);
    EXPECT_TRUE(fs::exists("PREDICT_SUP.DAT"));
    EXPECT_EQ(fs::file_size("PREDICT_SUP.DAT"), 0u);
    double x = 0;
    double y = 0;
    // The file was just created empty, so a list of two values meets the end before it finds the
    // first.
    EXPECT_EQ(file.try_read_list({&x, &y}), StatusEndOfFile);
}

TEST(TextFile, StatusesOfFailingOperations) {
    test_support::TempDirectory directory;
    // A directory stands where the file should be. It is found although the case differs, and
    // gives an open failure rather than a missing file.
    fs::create_directory("GRAFIC1.DAT");
    TextFile file;
    EXPECT_EQ(file.try_open("grafic1.dat", OpenMode::CreateIfMissing), platform::ErrorOpenFailure);
    // CreateIfMissing makes a file but not the directory above it, so the missing directory is
    // reported as a file not found.
    EXPECT_EQ(file.try_open("missing/inifim.d", OpenMode::CreateIfMissing), platform::ErrorFileNotFound);
    double value = 0;
    std::array<char, 4> record{};
    // Both opens failed, so every operation from here on meets a closed object. Reads, skips and
    // writes report that, whereas a close has nothing to do and succeeds.
    EXPECT_EQ(file.try_read_list({&value}), platform::ErrorFileNotOpen);
    EXPECT_EQ(file.try_read_record(record), platform::ErrorFileNotOpen);
    EXPECT_EQ(file.try_skip_record(), platform::ErrorFileNotOpen);
    EXPECT_EQ(file.try_read_e_field(value, 12, 6), platform::ErrorFileNotOpen);
    EXPECT_EQ(file.try_write_record("x"), platform::ErrorFileNotOpen);
    EXPECT_EQ(file.try_close(), StatusOk);
}

TEST(TextFile, FreeFormatReadsAndPassingOverLines) {
    test_support::TempDirectory directory;
    // The calls below use these lines strictly in order: a title, three lines passed over, three
    // integers, two lines passed over, a list spread over two lines, two fields and a last
    // integer. Changing a line shifts all the reads after it.
    write_file("DADOS.DAD",
               "Title of the fit\r\n\r\nheader\r\nheader\r\n 3\r\n 1\r\n 2\r\n"
               "\r\nX\r\n 1.0 2.0\r\n 3.0\r\n"
               "0.123457E+01 not read\r\n"
               "\r\n"
               "   5\r\n");
    TextFile file;
    ASSERT_EQ(file.try_open("dados.dad", OpenMode::MustExist), StatusOk);
    std::array<char, 72> title{};
    ASSERT_EQ(file.try_read_record(title), StatusOk);
    EXPECT_EQ(platform::trim_string(text_of(title)), "Title of the fit");
    for (int line = 0; line < 3; ++line) ASSERT_EQ(file.try_skip_record(), StatusOk);  // one of them empty
    std::int32_t points = 0;
    std::int32_t variables = 0;
    std::int32_t parameters = 0;
    ASSERT_EQ(file.try_read_list({&points}), StatusOk);
    ASSERT_EQ(file.try_read_list({&variables}), StatusOk);
    ASSERT_EQ(file.try_read_list({&parameters}), StatusOk);
    EXPECT_EQ(points, 3);
    EXPECT_EQ(parameters, 2);
    ASSERT_EQ(file.try_skip_record(), StatusOk);
    ASSERT_EQ(file.try_skip_record(), StatusOk);
    std::array<double, 3> abscissae{};
    // Three values are wanted and the first line holds two, so the read goes on to the next line
    // for 3.0.
    ASSERT_EQ(file.try_read_list({std::span<double>(abscissae)}), StatusOk);
    EXPECT_EQ(abscissae, (std::array<double, 3>{1.0, 2.0, 3.0}));
    float field = 0;
    // The width of 12 covers exactly "0.123457E+01"; the rest of that line is passed over and does
    // not disturb the next read.
    ASSERT_EQ(file.try_read_e_field(field, 12, 6), StatusOk);
    EXPECT_EQ(field, 1.23457f);
    ASSERT_EQ(file.try_read_e_field(field, 12, 6), StatusOk);  // an empty line is a field of blanks
    EXPECT_EQ(field, 0.0f);
    ASSERT_EQ(file.try_read_list({&points}), StatusOk);
    EXPECT_EQ(points, 5);
    // All three kinds of read answer end of file, also when the end has already been reported
    // once.
    EXPECT_EQ(file.try_read_list({&points}), StatusEndOfFile);
    EXPECT_EQ(file.try_skip_record(), StatusEndOfFile);
    EXPECT_EQ(file.try_read_e_field(field, 12, 6), StatusEndOfFile);
}

TEST(TextFile, AFieldThatDoesNotConvertIsAnInputConversionError) {
    test_support::TempDirectory directory;
    write_file("deltay", "0.5E+0x\r\n");
    TextFile file;
    ASSERT_EQ(file.try_open("deltay", OpenMode::MustExist), StatusOk);
    // The starting value 7 shows that a failed conversion leaves its target alone. The width of 7
    // takes in the whole of "0.5E+0x", bad last character included.
    double value = 7;
    EXPECT_EQ(file.try_read_e_field(value, 7, 1), platform::ErrorInputConversion);
    EXPECT_EQ(value, 7);
}

TEST(TextFile, QuotedTextsOfTheNamesFile) {
    test_support::TempDirectory directory;
    TextFile writer;
    ASSERT_EQ(writer.try_open("NOMES", OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(writer.try_write_list({std::string_view(platform::cp1252("\"Título\""))}), StatusOk);
    ASSERT_EQ(writer.try_write_record("\"\""), StatusOk);
    // This text is still open at the end of its record and goes on in the next one. The doubled
    // quotes stand for one each, and what follows the closing quote is dropped, which gives: a
    // "quoted" word and more.
    ASSERT_EQ(writer.try_write_record("\"a \"\"quoted\"\" word"), StatusOk);
    ASSERT_EQ(writer.try_write_record(" and more\" ignored"), StatusOk);
    ASSERT_EQ(writer.try_close(), StatusOk);

    TextFile reader;
    ASSERT_EQ(reader.try_open("nomes", OpenMode::CreateIfMissing), StatusOk);
    std::array<char, 8> title{};
    std::array<char, 8> second{};
    std::array<char, 30> third{};
    ASSERT_EQ(reader.try_read_list({platform::TextTarget{title}}), StatusOk);
    ASSERT_EQ(reader.try_read_list({platform::TextTarget{second}}), StatusOk);
    ASSERT_EQ(reader.try_read_list({platform::TextTarget{third}}), StatusOk);
    // In this encoding the accented letter is a single byte, so the word has six bytes and two
    // blanks fill the target of eight.
    EXPECT_EQ(text_of(title), platform::cp1252("Título  "));
    EXPECT_EQ(text_of(second), "        ");
    EXPECT_EQ(platform::trim_string(text_of(third)), "a \"quoted\" word and more");
    EXPECT_EQ(reader.try_read_list({platform::TextTarget{title}}), StatusEndOfFile);
    // The read that met the end of the file must not have touched the target, which still holds
    // the first text.
    EXPECT_EQ(text_of(title), platform::cp1252("Título  "));
}

TEST(TextFile, ReopeningStartsAgainFromTheFirstLine) {
    test_support::TempDirectory directory;
    TextFile file;
    // Uses the forms that return no status. The file has one line, so if a reopen kept the old
    // position, the next read would meet the end of the file instead of the first value.
    file.open("maxmin", OpenMode::CreateIfMissing);
    file.write_record("0.1000E+01 0.2000E+01");
    file.close();
    file.open("maxmin", OpenMode::CreateIfMissing);
    std::array<char, 12> first{};
    file.read_list({platform::TextTarget{first}});
    // An unquoted text ends at the blank after it: ten characters are taken and two blanks fill
    // the target of twelve.
    EXPECT_EQ(text_of(first), "0.1000E+01  ");
    file.open("maxmin", OpenMode::CreateIfMissing);  // open again without a close
    file.read_list({platform::TextTarget{first}});
    EXPECT_EQ(text_of(first), "0.1000E+01  ");
}

}  // namespace
