/*
 * Checks the start-up test that ends the program when there is no complete point in GRAFIC1.DAT
 * and a curve or band file holds a value at or beyond 1.0e+25 in size. Each case writes its files
 * into a temporary directory, runs startup_range_check, and compares whether the program ended and
 * whether the warning box was shown. The last two tests cover the files themselves: missing ones
 * are created empty, and a points file that cannot be opened switches the check off.
 */
#include "shell/startup_range_check.hpp"

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/windows1252.hpp"
#include "platform/window/process.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

// A curve line as the builder writes it.
std::string curve_line(std::string_view x, std::string_view y) {
    // The text after the two numbers belongs to the line, so the check has to read the pair and
    // pass over the rest.
    return std::string(x) + " " + std::string(y) + "  <--   1 (X,Y)\r\n";
}

struct RangeCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // name, content; GRAFIC1.DAT absent unless given
    bool ends;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeCase. Failures then print the case's name.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class StartupRangeCheck : public ::testing::TestWithParam<RangeCase> {};

TEST_P(StartupRangeCheck, EndsTheProgramOnlyWithoutPointsAndAValueBeyond1e25) {
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    for (const auto& [name, content] : GetParam().files) test_support::write_file(name, content);

    bool ended = false;
    try {
        // Under test the end of the program arrives as a ProgramExit exception, which lets the
        // test carry on and inspect the box and the status.
        shell::startup_range_check();
    } catch (const platform::ProgramExit& exit) {
        ended = true;
        EXPECT_EQ(exit.status, 0);
    }
    EXPECT_EQ(ended, GetParam().ends);
    const auto boxes = backend.calls_of("messageboxqq");
    if (GetParam().ends) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "Valores fora do intervalo -1.0e+25 a 1.0e+25. Modifique seus valores e tente novamente!");
        EXPECT_EQ(boxes[0].detail, platform::cp1252("Atenção"));
        EXPECT_EQ(boxes[0].numbers, std::vector<long>{48});
        EXPECT_EQ(backend.exit_status(), 0);
    } else {
        EXPECT_TRUE(boxes.empty());
    }
}

// Builds count harmless pairs followed by one pair whose first number is last. With 500 pairs in
// front, the value that matters is the 501st.
std::string many_pairs_then(std::size_t count, std::string_view last) {
    std::string content;
    for (std::size_t i = 0; i < count; ++i) content += curve_line("0.1000000E+01", "0.2000000E+01");
    return content + curve_line(last, "0.2000000E+01");
}

// The limit itself counts as outside: 0.1000000E+26 is exactly 1.0e+25 and ends the program, while
// 0.9999999E+25 does not. Half a pair in GRAFIC1.DAT is not a point, so the check stays active. An
// unreadable line ends the reading of its file, which hides the 0.1E+27 after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupRangeCheck,
    ::testing::Values(
        RangeCase{"OnePointNeverActs",
                  {{"GRAFIC1.DAT", " 1.0 2.0\r\n"}, {"GRAFIC3.DAT", curve_line("0.1000000E+27", "0.1E+01")}},
                  false},
        RangeCase{"NoPointsFileAndFirstNumberAt1e25", {{"GRAFIC3.DAT", curve_line("0.1000000E+26", "0.1E+01")}}, true},
        RangeCase{"EmptyPointsAndJustBelowTheLimit",
                  {{"GRAFIC1.DAT", ""}, {"GRAFIC3.DAT", curve_line("0.9999999E+25", "-.9999999E+25")}},
                  false},
        RangeCase{"HalfAPairOfPointsAndASecondNumberOfTheLastFile",
                  {{"GRAFIC1.DAT", " 1.0\r\n"}, {"Predict_inf.dat", "  0.10000E+01 -.10000E+26\r\n"}},
                  true},
        RangeCase{"NegativeAbscissaOfALowerBand",
                  {{"GRAFIC1.DAT", ""}, {"GRAF2INF.DAT", curve_line("-.2000000E+26", "0.1E+01")}},
                  true},
        RangeCase{"AnUnreadableLineHidesWhatFollows",
                  {{"GRAFIC1.DAT", ""},
                   {"GRAF2SUP.DAT", curve_line("0.1E+01", "0.1E+01") + "x y\r\n" + curve_line("0.1E+27", "0.1E+01")}},
                  false},
        RangeCase{"AValueAfterTheFirst500PairsIsExamined",
                  {{"GRAFIC1.DAT", ""}, {"GRAFIC3.DAT", many_pairs_then(500, "0.5000000E+26")}},
                  true},
        RangeCase{"AllFilesMissing", {}, false}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST(StartupRangeCheckFiles, CreatesTheMissingFilesEmpty) {
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    test_support::write_file("PREDICT_SUP.DAT", "  0.10000E+01 0.10000E+01\r\n");
    shell::startup_range_check();

    // A missing file takes its writer's spelling; the one present in another
    // letter case is found, not doubled.
    for (const char* name : {"GRAFIC1.DAT", "GRAFIC3.DAT", "GRAF2SUP.DAT", "GRAF2INF.DAT", "Predict_inf.dat"}) {
        // Asserted first because file_size throws for a file that does not exist.
        ASSERT_TRUE(fs::exists(name)) << name;
        EXPECT_EQ(fs::file_size(name), 0u) << name;
    }
    // Five created files and the one written above. A seventh would mean that PREDICT_SUP.DAT had
    // been missed because of its capitals.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 6);
}

TEST(StartupRangeCheckFiles, APointsFileThatCannotBeOpenedMakesTheCheckInactive) {
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    // A directory of this name exists but cannot be opened as a file. The value written below is
    // far beyond the limit and would end the program if the points file merely counted as empty.
    fs::create_directory("GRAFIC1.DAT");
    test_support::write_file("GRAFIC3.DAT", curve_line("0.1000000E+27", "0.1E+01"));
    EXPECT_NO_THROW(shell::startup_range_check());
    EXPECT_EQ(backend.count("messageboxqq"), 0u);
}

}  // namespace
