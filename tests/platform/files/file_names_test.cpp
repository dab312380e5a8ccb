/*
 * Checks how file names reach directory entries, using real files in a temporary directory that is
 * also the current one. Names go in as Windows-1252 text of whatever letter case and may carry
 * trailing blanks; the lookup settles on one entry, and opening and deleting must agree with it.
 * The later tests take the text that getdrivedirqq reports for a directory and feed it back into
 * changing directory, opening and deleting. That report is remembered between calls, so the
 * fixture clears it after each of its tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/files/directories.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/files/testing/run_state.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/unspelled_directory_names.hpp"

namespace {

namespace fs = std::filesystem;
using platform::OpenMode;
using platform::StatusOk;
using platform::TextFile;
using test_support::read_file;
using test_support::write_file;

TEST(FileNames, AnExistingEntryOfAnyCaseIsTheFile) {
    test_support::TempDirectory directory;
    write_file("Predict_sup.dat", "1 2\r\n");
    EXPECT_EQ(platform::resolve_file_name("PREDICT_SUP.DAT"), fs::path("Predict_sup.dat"));
    EXPECT_EQ(platform::resolve_file_name("predict_sup.dat"), fs::path("Predict_sup.dat"));
    // Without a matching entry the name comes back as it was asked.
    EXPECT_EQ(platform::resolve_file_name("Predict_inf.dat"), fs::path("Predict_inf.dat"));
    TextFile file;
    ASSERT_EQ(file.try_open("PREDICT_SUP.DAT", OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(file.try_write_record("3 4"), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    // The open starts at the first record, so the new record takes the place of the old one
    // instead of following it, and it is stored with a carriage return and line feed.
    EXPECT_EQ(read_file("Predict_sup.dat"), "3 4\r\n");
    // On a file system that tells letter case apart, this shows that the open did not create a
    // second file under the asked spelling.
    EXPECT_FALSE(fs::exists("PREDICT_SUP.DAT"));
}

TEST(FileNames, ANewFileTakesTheWritersSpelling) {
    test_support::TempDirectory directory;
    TextFile file;
    ASSERT_EQ(file.try_open("inifim.d", OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    // A default-constructed directory_iterator is the end position, so the distance is the number
    // of entries.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists("inifim.d"));
    EXPECT_EQ(platform::resolve_file_name("INIFIM.D"), fs::path("inifim.d"));
}

// With entries of several spellings, the first in byte order is the file
// for every spelling: a writer and a reader that spell the name differently
// meet in it, and the other entries are never reached.
TEST(FileNames, EverySpellingReachesTheFirstEntryInByteOrder) {
    test_support::TempDirectory directory;
    // Capitals have lower byte values than small letters, so the order is AVS, Avs, avs, and AVS
    // wins even when avs is asked for exactly.
    write_file("avs", "");
    write_file("Avs", "");
    write_file("AVS", "");
    for (const char* spelling : {"avs", "Avs", "AVS", "aVs"}) {
        EXPECT_EQ(platform::resolve_file_name(spelling), fs::path("AVS")) << spelling;
    }

    // Both files start out stale, so a writer and a reader that landed in different entries would
    // show up as the old text.
    write_file("Predict_sup.dat", "stale\r\n");
    write_file("PREDICT_SUP.DAT", "stale\r\n");
    TextFile writer;
    ASSERT_EQ(writer.try_open("Predict_sup.dat", OpenMode::CreateForWriting), StatusOk);
    ASSERT_EQ(writer.try_write_record(" 0.1E+01 0.2E+01"), StatusOk);
    ASSERT_EQ(writer.try_close(), StatusOk);
    TextFile reader;
    ASSERT_EQ(reader.try_open("PREDICT_SUP.DAT", OpenMode::CreateIfMissing), StatusOk);
    // The record is 16 characters long, so it fills the array exactly and no padding enters the
    // comparison.
    std::array<char, 16> record{};
    ASSERT_EQ(reader.try_read_record(record), StatusOk);
    EXPECT_EQ(std::string(record.data(), record.size()), " 0.1E+01 0.2E+01");
}

TEST(FileNames, AccentedNamesAreWindows1252InTheSystemAndUtf8OnDisk) {
    test_support::TempDirectory directory;
    // Names given to fs and write_file are UTF-8, while names given to the platform calls go
    // through cp1252 first.
    write_file("TÍTULO.TXT", "x\r\n");
    EXPECT_EQ(platform::resolve_file_name(platform::cp1252("título.txt")), fs::path("TÍTULO.TXT"));
    TextFile file;
    ASSERT_EQ(file.try_open(platform::cp1252("Ação.dat"), OpenMode::CreateIfMissing), StatusOk);
    EXPECT_TRUE(fs::exists("Ação.dat"));
    // A name that Windows-1252 cannot spell is never a match.
    write_file("x\xE4\xB8\xAD", "");
    // If the lookup put a question mark for the unspellable character before comparing, X? would
    // match that entry. The asked spelling coming back shows that it does not.
    EXPECT_EQ(platform::resolve_file_name("X?"), fs::path("X?"));
}

TEST(FileNames, TrailingBlanksAreNotPartOfAName) {
    test_support::TempDirectory directory;
    write_file("NOMES", "\"a\"\r\n");
    std::string padded = (fs::current_path() / "NOMES").string();
    // Pads the path to 256 characters, like a fixed-length text variable. The path itself must be
    // shorter, since resize would otherwise cut it.
    padded.resize(256, ' ');
    EXPECT_EQ(platform::resolve_file_name(padded), fs::current_path() / "NOMES");
    TextFile file;
    EXPECT_EQ(file.try_open(padded, OpenMode::MustExist), StatusOk);
    // The file keeps the name as it was given, blanks included; the trimming serves the lookup
    // alone.
    EXPECT_EQ(file.name(), padded);
}

TEST(Delfilesqq, DeletesEveryMatchOfAnyCase) {
    test_support::TempDirectory directory;
    write_file("maxmin", "");
    write_file("MAXMIN", "");
    write_file("MaxMin", "");
    write_file("maxmin.d", "");
    // A directory whose name differs from the pattern by case and a trailing blank must not be
    // counted among the deleted files.
    fs::create_directory("Maxmin ");
    fs::create_directory("sub");
    write_file("sub/MAXMIN", "");
    // Three spellings go; maxmin.d is a longer name, and sub/MAXMIN lies in a directory that the
    // pattern does not mention.
    EXPECT_EQ(platform::delfilesqq("MAXmin"), 3);
    EXPECT_TRUE(fs::exists("maxmin.d"));
    EXPECT_TRUE(fs::exists("sub/MAXMIN"));
    EXPECT_EQ(platform::delfilesqq("maxmin"), 0);
    EXPECT_EQ(platform::delfilesqq("sub/maxmin"), 1);
    fs::create_directory("deltax");
    // A directory that matches the name is left in place and counts as no deletion.
    EXPECT_EQ(platform::delfilesqq("DELTAX"), 0);
    EXPECT_TRUE(fs::exists("deltax"));
}

// Each test forgets the directory that getdrivedirqq remembered.
class ReportedDirectory : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the remembered directory is
    // forgotten while the temporary one still exists.
    ~ReportedDirectory() override { platform::testing::reset_files_run_state(); }

    test_support::TempDirectory directory;

    // Makes the directory current and answers the text that getdrivedirqq
    // reports for it.
    static std::string reported_text_of(const fs::path& start) {
        fs::current_path(start);
        std::array<char, 260> buffer;
        buffer.fill(' ');
        const std::size_t length = platform::getdrivedirqq(buffer);
        // A length of 0 means that the text did not fit. The check is non-fatal because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        EXPECT_GT(length, 0u);
        return std::string(buffer.data(), length);
    }
};

TEST_F(ReportedDirectory, GetdrivedirqqAndChangedirqq) {
    const std::string start = fs::current_path().string();
    std::array<char, 256> buffer{};
    ASSERT_EQ(platform::getdrivedirqq(buffer), start.size());
    EXPECT_EQ(std::string(buffer.data(), start.size()), start);
    // The array began as zero bytes, so a blank at its end shows that the call pads the rest of
    // the buffer.
    EXPECT_EQ(buffer.back(), ' ');
    std::vector<char> tight(start.size());
    EXPECT_EQ(platform::getdrivedirqq(tight), start.size());
    // One character too few gives 0 rather than a shortened path.
    std::vector<char> short_buffer(start.size() - 1, 'x');
    EXPECT_EQ(platform::getdrivedirqq(short_buffer), 0u);

    fs::create_directory("Gráfico");
    ASSERT_TRUE(platform::changedirqq(platform::cp1252("Gráfico")));
    // The length counts Windows-1252 bytes: the accented letter is one byte here, though it is two
    // on disk.
    const std::string inner = start + platform::cp1252("/Gráfico");
    ASSERT_EQ(platform::getdrivedirqq(buffer), inner.size());
    EXPECT_EQ(std::string(buffer.data(), inner.size()), inner);

    std::string padded = start;
    padded.resize(256, ' ');
    EXPECT_TRUE(platform::changedirqq(padded));
    EXPECT_EQ(fs::current_path(), fs::path(start));
    EXPECT_FALSE(platform::changedirqq("no such directory"));
    EXPECT_EQ(fs::current_path(), fs::path(start));
}

// The reported text leads back to the directory only where a separator
// follows it: a name that goes on in the same component names a directory
// of its own.
TEST_F(ReportedDirectory, LeadsBackOnlyBeforeTheSeparator) {
    // The last letter has no Windows-1252 code and is reported as a question mark. The neighbour's
    // real name contains that question mark and one more character, so the reported text is a
    // prefix of it.
    const fs::path start = directory.path() / "ajuste_ł";
    const fs::path neighbour = directory.path() / "ajuste_?x";
    fs::create_directory(start);
    fs::create_directory(neighbour);
    const std::string reported = reported_text_of(start);
    ASSERT_EQ(reported, (directory.path() / "ajuste_?").string());

    TextFile file;
    ASSERT_EQ(file.try_open(reported + "x/NOMES", OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(file.try_write_record("\"Vizinho\""), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    EXPECT_EQ(read_file(neighbour / "NOMES"), "\"Vizinho\"\r\n");
    // Replacing the remembered prefix without looking for a separator would have led away from the
    // neighbour; the empty directory confirms that nothing was written here.
    EXPECT_TRUE(fs::is_empty(start));
    ASSERT_TRUE(platform::changedirqq(reported + "x"));
    EXPECT_EQ(fs::current_path(), neighbour);
}

class UnspelledDirectory : public ReportedDirectory,
                           public ::testing::WithParamInterface<test_support::UnspelledDirectoryName> {};

TEST_P(UnspelledDirectory, ItsReportedTextLeadsBackToIt) {
    const fs::path start = directory.path() / GetParam().name;
    fs::create_directory(start);
    const std::string reported = reported_text_of(start);
    const std::string names_file = reported + "/NOMES";

    // Leaves the directory first, so that arriving in it can come from the reported text alone.
    // The same step before the open keeps the current directory from helping there.
    fs::current_path(directory.path());
    ASSERT_TRUE(platform::changedirqq(reported));
    EXPECT_EQ(fs::current_path(), start);
    fs::current_path(directory.path());
    TextFile file;
    ASSERT_EQ(file.try_open(names_file, OpenMode::CreateIfMissing), StatusOk);
    ASSERT_EQ(file.try_write_record("\"Ajuste\""), StatusOk);
    ASSERT_EQ(file.try_close(), StatusOk);
    EXPECT_EQ(read_file(start / "NOMES"), "\"Ajuste\"\r\n");
    EXPECT_EQ(platform::delfilesqq(names_file), 1);
    EXPECT_TRUE(fs::is_empty(start));
    // A single entry in the parent shows that no second directory appeared under the reported
    // spelling.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, UnspelledDirectory, ::testing::ValuesIn(test_support::UnspelledDirectoryNames),
                         test_support::unspelled_name_label);

}  // namespace
