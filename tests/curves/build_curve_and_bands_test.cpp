// The builder end to end on fit directories: the five output files and the
// marker byte for byte against expected files worked out apart from this
// code, and how each kind of bad input ends the program.

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "curves/curve_builder.hpp"
#include "curves/fit_directory_files.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "tests/curves/curve_test_environment.hpp"
#include "tests/support/unwritable_file.hpp"

namespace {

using curves_test::CurveTestEnvironment;
using curves_test::math_reports;
using test_support::read_file;
using test_support::write_file;

// The checks treat the marker as one more file: its content is compared after a good run, and it
// must be absent after a refused one. Each name is also the file's name in a fixture's expected
// folder.
const std::vector<std::string> output_files{
    std::string(curves::CurveFileName),           std::string(curves::UpperBandFileName),
    std::string(curves::LowerBandFileName),       std::string(curves::UpperPredictionFileName),
    std::string(curves::LowerPredictionFileName), std::string(curves::CurveDoneMarkerName)};

// Each line keeps its own end, so CRLF and LF files both survive a split and a join unchanged.
// Text after the last newline is left out: a file of two ended lines and an unended third gives
// two entries.
std::vector<std::string> lines_of(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = content.find('\n'); end != std::string::npos; end = content.find('\n', start)) {
        lines.push_back(content.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}

// Adds nothing between the lines, since their ends are still on them.
std::string joined(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += line;
    return content;
}

// Replaces line index (0-based) of a file, keeping its line end.
void replace_line(std::string_view file, std::size_t index, std::string_view text) {
    std::vector<std::string> lines = lines_of(read_file(file));
    // A failed ASSERT leaves only this helper, not the test that called it, and compiles only
    // because the helper returns void.
    ASSERT_LT(index, lines.size());
    // Taken from the old line before it is overwritten, so that an edit changes the field and not
    // the line end.
    const bool crlf = lines[index].ends_with("\r\n");
    lines[index] = std::string(text) + (crlf ? "\r\n" : "\n");
    write_file(file, joined(lines));
}

void remove_last_line(std::string_view file) {
    std::vector<std::string> lines = lines_of(read_file(file));
    // The file must have at least one complete line, as pop_back on an empty vector is undefined.
    lines.pop_back();
    write_file(file, joined(lines));
}

// Common ground of the suites below: run, exists, message_texts and backend come from the
// environment, and the two checks over output_files are added here.
class BuildCurveAndBands : public CurveTestEnvironment {
protected:
    void expect_outputs_of(std::string_view fixture) {
        for (const std::string& name : output_files) {
            SCOPED_TRACE(name);
            // A missing file ends the check at once, since there is nothing to compare. A
            // difference in content only records a failure, and the loop goes on to the next name,
            // which the trace puts into the report.
            ASSERT_TRUE(exists(name));
            EXPECT_EQ(read_file(test_support::fixture_path(fixture) / "expected" / name), read_file(name));
        }
    }

    // Fits only directories that held no output before the run, because a file left from earlier
    // would fail it as well.
    void expect_no_outputs() {
        for (const std::string& name : output_files) EXPECT_FALSE(exists(name)) << name;
    }
};

// --- Fit directories --------------------------------------------------------

class FitDirectory : public BuildCurveAndBands, public ::testing::WithParamInterface<const char*> {};

TEST_P(FitDirectory, WritesTheExpectedFiles) {
    test_support::copy_fixture(GetParam());
    // run gives nullopt when the builder returns normally and the exit status when it ends the
    // program.
    EXPECT_EQ(std::nullopt, run(curves::build_curve_and_bands));
    EXPECT_TRUE(message_texts().empty());
    expect_outputs_of(GetParam());
}

// A new entry needs a fixture with its input files and an expected folder that holds a file for
// every name in output_files, the marker included.
INSTANTIATE_TEST_SUITE_P(Fixtures, FitDirectory,
                         ::testing::Values("build_user_formula",     // model 0, nu 3
                                           "build_degrees_formula",  // model 0 in degrees, LF line ends
                                           "build_degrees_model",    // model 62 in degrees
                                           "build_no_solution",      // the marker, model 13's extra value
                                           "build_nu_30",            // factor 2.055212; degrees flag, model 36
                                           "build_nu_31",            // factor 2.0; model 12's two extra values
                                           "build_zero_threshold"));  // values below 1.0e-35, model 11

TEST_F(BuildCurveAndBands, PassesOverABlankToleranceFieldAsZero) {
    test_support::copy_fixture("build_user_formula");
    // Index 27 is the tolerance, read as an E12.6 field, where blanks count as 0. The results must
    // therefore equal those of the unchanged fixture. ReadProblem puts a word into the same line
    // and expects an error.
    replace_line("DADOS.DAD", 27, "");
    EXPECT_EQ(std::nullopt, run(curves::build_curve_and_bands));
    expect_outputs_of("build_user_formula");
}

// The grid advances in single-precision steps and its last point is the end
// itself: 0 to 1 in 41 points puts point 40 at 0.9750000145286322.
TEST_F(BuildCurveAndBands, BuildsTheGridInSinglePrecisionSteps) {
    test_support::copy_fixture("build_user_formula");
    // The factor 1.0E12 lifts the rounding of the grid into the printed digits: 0.9750000145286322
    // - 0.975 is about 1.452863E-08 and appears as 0.1452863E+05 at point 40. A grid stepped in
    // double precision would show a value near 0 there.
    write_file("iteste.npa", " 0 0\r\nFUNCAO: (X - 0.975)*1.0E12\r\n");
    EXPECT_EQ(std::nullopt, run(curves::build_curve_and_bands));
    const std::vector<std::string> curve = lines_of(read_file("GRAFIC3.DAT"));
    ASSERT_EQ(41u, curve.size());
    EXPECT_EQ("0.9500000E+00 -.2499999E+11  <--  39 (X,Y)\r\n", curve[38]);
    EXPECT_EQ("0.9750000E+00 0.1452863E+05  <--  40 (X,Y)\r\n", curve[39]);
    // 0.025 * 1.0E12 without a trace of rounding shows that the last X is 1 itself; a sum of steps
    // would be off like the points before it.
    EXPECT_EQ("0.1000000E+01 0.2500000E+11  <--  41 (X,Y)\r\n", curve[40]);
}

// With an output present in the builder's spelling and, stale, in another
// letter case, every spelling reads what the builder wrote.
TEST_F(BuildCurveAndBands, EverySpellingOfAnOutputReadsTheNewContent) {
    test_support::copy_fixture("build_user_formula");
    std::vector<std::string> other_spellings;
    for (const std::string& name : output_files) {
        std::string other = name;
        for (char& c : other) {
            // The character functions accept the values of unsigned char, while a plain char may
            // be negative.
            const auto letter = static_cast<unsigned char>(c);
            // Swaps the case of each letter, so Predict_sup.dat becomes pREDICT_SUP.DAT; digits,
            // dots and underscores stay.
            c = static_cast<char>(std::islower(letter) ? std::toupper(letter) : std::tolower(letter));
        }
        // Where file names are case-sensitive this makes two files; elsewhere the second write
        // lands on the first. Both hold stale text, so a spelling that misses the builder's output
        // shows up in the comparison.
        write_file(name, "stale\r\n");
        write_file(other, "stale\r\n");
        other_spellings.push_back(other);
    }
    EXPECT_EQ(std::nullopt, run(curves::build_curve_and_bands));
    for (std::size_t i = 0; i < output_files.size(); ++i) {
        const std::string expected =
            read_file(test_support::fixture_path("build_user_formula") / "expected" / output_files[i]);
        for (const std::string& spelling : {output_files[i], other_spellings[i]}) {
            // The name goes through resolve_file_name, so the check is about the file a spelling
            // resolves to and not about which spellings exist on disk.
            EXPECT_EQ(expected, read_file(platform::resolve_file_name(spelling))) << spelling;
        }
    }
}

// --- Counts the builder cannot hold ------------------------------------------

struct CountCase {
    const char* file;
    // 0-based index for replace_line, so 4 is the fifth line of the file.
    std::size_t line;
    const char* text;
    const char* message;  // UTF-8
};

// GoogleTest finds PrintTo through the namespace of the parameter type and shows this text for a
// failing case, where it would otherwise print the bytes of the struct.
void PrintTo(const CountCase& count_case, std::ostream* out) { *out << count_case.message; }

// The parameter type is part of the fixture class, so each kind of case has a class of its own.
class CountProblem : public BuildCurveAndBands, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountProblem, EndsWithAMessageBeforeAnyFileIsWritten) {
    const CountCase& count_case = GetParam();
    test_support::copy_fixture("build_user_formula");
    // The rest of the fixture stays as it was, so the message can only come from the edited count.
    replace_line(count_case.file, count_case.line, count_case.text);
    // A refused count ends the program with status 0 after a single message box, unlike the status
    // 1 of an output that cannot be opened.
    EXPECT_EQ(0, run(curves::build_curve_and_bands));
    const auto boxes = backend.calls_of("messageboxqq");
    ASSERT_EQ(1u, boxes.size());
    // The box receives Windows-1252 text, so the UTF-8 expectation is converted before the
    // comparison.
    EXPECT_EQ(platform::cp1252(count_case.message), boxes[0].text);
    EXPECT_EQ(platform::cp1252("Atenção"), boxes[0].detail);
    EXPECT_EQ(std::vector<long>{48}, boxes[0].numbers);
    expect_no_outputs();
}

// The values lie one step outside their limits, such as 0 and 501 for 1 to 500. A single point is
// within its own limits but not with the fixture's 3 parameters: 1 - 3 + 1 is -1, while 2 points
// would give 0 and pass that rule. In DADOS.DAD index 4 holds the points, 5 the independent
// variables, 6 the parameters and 33 the model.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountProblem,
    ::testing::Values(
        CountCase{"DADOS.DAD", 4, " 501", "Arquivo DADOS.DAD: número de pontos 501 fora de 1 a 500."},
        CountCase{"DADOS.DAD", 4, " 0", "Arquivo DADOS.DAD: número de pontos 0 fora de 1 a 500."},
        CountCase{"DADOS.DAD", 5, " 2",
                  "Arquivo DADOS.DAD: número de variáveis independentes 2 diferente de 1: a curva e as faixas "
                  "pedem uma só variável."},
        CountCase{"DADOS.DAD", 5, " 0",
                  "Arquivo DADOS.DAD: número de variáveis independentes 0 diferente de 1: a curva e as faixas "
                  "pedem uma só variável."},
        CountCase{"DADOS.DAD", 6, " 8", "Arquivo DADOS.DAD: número de parâmetros 8 fora de 1 a 7."},
        CountCase{"DADOS.DAD", 6, " 0", "Arquivo DADOS.DAD: número de parâmetros 0 fora de 1 a 7."},
        // nu = N - NP + 1 would be negative.
        CountCase{"DADOS.DAD", 4, " 1",
                  "Arquivo DADOS.DAD: número de parâmetros 3 maior que o número de pontos mais 1."},
        CountCase{"DADOS.DAD", 33, " 209", "Arquivo DADOS.DAD: modelo 209 fora de 0 a 208."},
        CountCase{"DADOS.DAD", 33, " -1", "Arquivo DADOS.DAD: modelo -1 fora de 0 a 208."},
        CountCase{"INIFIM.D", 1, " 1", "Arquivo inifim.d: número de pontos da curva 1 fora de 2 a 500."},
        CountCase{"INIFIM.D", 1, " 501", "Arquivo inifim.d: número de pontos da curva 501 fora de 2 a 500."}));

// --- Files that are missing, short or unreadable -----------------------------

struct ReadCase {
    const char* fixture;
    // Only describes the case in a failure report; the edit itself is in spoil.
    const char* spoilt;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*spoil)();
    // Spelt as in the report, which can differ in letter case from the file that the case edits:
    // INIFIM.D is reported as inifim.d.
    const char* named_file;
};

void PrintTo(const ReadCase& read_case, std::ostream* out) {
    *out << read_case.fixture << ", " << read_case.spoilt;
}

class ReadProblem : public BuildCurveAndBands, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadProblem, EndsWithTheErrorReportBeforeAnyFileIsWritten) {
    const ReadCase& read_case = GetParam();
    test_support::copy_fixture(read_case.fixture);
    // Runs after the copy, because it edits or removes the copied files.
    read_case.spoil();
    // Only the fact that the program ended is checked here, not its status, and of the report only
    // the file name.
    EXPECT_TRUE(run(curves::build_curve_and_bands).has_value());
    const auto texts = message_texts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_NE(std::string::npos, texts[0].find(read_case.named_file)) << texts[0];
    expect_no_outputs();
}

// Line indexes belong to the fixture named in the case: the model number ends DADOS.DAD in
// build_user_formula, so removing the last line takes it away, while index 58 in build_nu_31 holds
// the values after model 12.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadProblem,
    ::testing::Values(
        ReadCase{"build_user_formula", "no DADOS.DAD", [] { std::filesystem::remove("DADOS.DAD"); }, "DADOS.DAD"},
        ReadCase{"build_user_formula", "no SOAIS.DAD", [] { std::filesystem::remove("SOAIS.DAD"); }, "SOAIS.DAD"},
        // The file must reach the model number.
        ReadCase{"build_user_formula", "DADOS.DAD without the model number",
                 [] { remove_last_line("DADOS.DAD"); }, "DADOS.DAD"},
        ReadCase{"build_user_formula", "a word for an abscissa",
                 [] { replace_line("DADOS.DAD", 10, " 0.75  um"); }, "DADOS.DAD"},
        ReadCase{"build_user_formula", "a word in the E12.6 field",
                 [] { replace_line("DADOS.DAD", 27, "tolerancia"); }, "DADOS.DAD"},
        // Model 12 reads two values after its number.
        ReadCase{"build_nu_31", "one value after model 12", [] { replace_line("DADOS.DAD", 58, " 1.0"); },
                 "DADOS.DAD"},
        ReadCase{"build_user_formula", "a covariance row short", [] { remove_last_line("SOAIS.DAD"); },
                 "SOAIS.DAD"},
        // 1.0E+32 is not the marker: the covariance rows must follow.
        ReadCase{"build_no_solution", "1.0E+32 first", [] { write_file("SOAIS.DAD", " 1.0E+32  2.0\r\n"); },
                 "SOAIS.DAD"},
        ReadCase{"build_user_formula", "INIFIM.D without the point count",
                 [] { write_file("INIFIM.D", " 0.0 1.0\r\n"); }, "inifim.d"},
        ReadCase{"build_user_formula", "no INIFIM.D", [] { std::filesystem::remove("INIFIM.D"); }, "inifim.d"},
        ReadCase{"build_user_formula", "no iteste.npa", [] { std::filesystem::remove("iteste.npa"); },
                 "iteste.npa"}));

// --- A failure after the curve file ------------------------------------------

// sqrt(1.02 - a) is defined at the fitted a = 1.02 but not at a plus its
// step: the program ends in the derivatives, after the curve file.
TEST_F(BuildCurveAndBands, LeavesTheFilesCompletedSoFarAndNoMarker) {
    test_support::copy_fixture("build_user_formula");
    // At a = 1.02 the root is 0 and the curve is y = x, which the first and last rows checked
    // below show as 0, 0 and 1, 1.
    write_file("iteste.npa", " 0 0\r\nFUNCAO: SQRT(1.02 - A) + X\r\n");
    write_file("GRAF2SUP.DAT", "former band\r\n");
    write_file("Predict_sup.dat", "former prediction\r\n");
    // The status is 0 in spite of the failure, so it is the math report that tells what went
    // wrong.
    EXPECT_EQ(0, run(curves::build_curve_and_bands));
    ASSERT_EQ(1u, math_reports().size());
    EXPECT_EQ("sqrt", math_reports()[0].name);
    EXPECT_EQ(platform::math::DomainError, math_reports()[0].error_kind);

    const std::vector<std::string> curve = lines_of(read_file("GRAFIC3.DAT"));
    ASSERT_EQ(41u, curve.size());
    EXPECT_EQ("0.0000000E+00 0.0000000E+00  <--   1 (X,Y)\r\n", curve[0]);
    EXPECT_EQ("0.1000000E+01 0.1000000E+01  <--  41 (X,Y)\r\n", curve[40]);
    // The run stops at the band files before anything is written to them: the one that existed
    // keeps its former line and the other is empty. The prediction files are not reached, so the
    // old one is unchanged and the other is not created, and without the marker the run does not
    // count as done.
    EXPECT_EQ("former band\r\n", read_file("GRAF2SUP.DAT"));
    EXPECT_EQ("", read_file("GRAF2INF.DAT"));
    EXPECT_EQ("former prediction\r\n", read_file("Predict_sup.dat"));
    EXPECT_FALSE(exists("Predict_inf.dat"));
    EXPECT_FALSE(exists("AVS"));
}

// --- An output file that cannot be written -----------------------------------

struct UnwritableCase {
    // Also the spelling that the error report must end with.
    const char* file;
    test_support::Unwritable kind;
    std::vector<std::string> untouched;  // opened with it, or before it and not yet written
    std::vector<std::string> completed;  // written and closed before it was opened
};

void PrintTo(const UnwritableCase& unwritable, std::ostream* out) {
    *out << unwritable.file << ", " << test_support::to_string(unwritable.kind);
}

// Needs former content in every output, unlike the suites above that start without any, because
// the point is what survives.
class UnwritableOutput : public BuildCurveAndBands, public ::testing::WithParamInterface<UnwritableCase> {};

// The open finds it out: the report names the file, and no file opened
// with it has lost its former content.
TEST_P(UnwritableOutput, EndsAtItsOpenBeforeAPartnerFileIsReplaced) {
    const UnwritableCase& unwritable = GetParam();
    test_support::copy_fixture("build_user_formula");
    // Each text names its file, so one that was emptied, swapped or rewritten can be told from one
    // left alone.
    for (const std::string& name : output_files) write_file(name, "former " + name + "\r\n");
    // The ordinary file goes first, so that make_unwritable starts from a free name.
    std::filesystem::remove(unwritable.file);
    // Has to be a named object: it lives to the end of the test and so covers the set-up, the run
    // and the reads, where a temporary would be gone at the semicolon.
    const test_support::FileModesEnforced as_every_user;
    test_support::make_unwritable(unwritable.file, unwritable.kind);
    EXPECT_EQ(1, run(curves::build_curve_and_bands));
    EXPECT_EQ(message_texts(),
              std::vector<std::string>{std::string("Erro 9: permission to access file denied\nArquivo: ") +
                                       unwritable.file});
    // A marker from an earlier run outlives the failure, as AVS is on this list in all three
    // cases.
    for (const std::string& name : unwritable.untouched) EXPECT_EQ("former " + name + "\r\n", read_file(name)) << name;
    // These were finished before the failing open, so they hold the complete new results and not
    // the former text.
    for (const std::string& name : unwritable.completed) {
        EXPECT_EQ(read_file(test_support::fixture_path("build_user_formula") / "expected" / name), read_file(name))
            << name;
    }
}

// GRAF2INF.DAT fails before the curve is written, so even GRAFIC3.DAT keeps its former text.
// Predict_inf.dat fails after the curve and both bands are complete, which leaves only its partner
// and the marker untouched.
INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableOutput,
    ::testing::Values(UnwritableCase{"GRAF2INF.DAT",
                                     test_support::Unwritable::KernelAttribute,
                                     {"GRAFIC3.DAT", "GRAF2SUP.DAT", "Predict_sup.dat", "Predict_inf.dat", "AVS"},
                                     {}},
                      UnwritableCase{"GRAF2INF.DAT",
                                     test_support::Unwritable::ReadOnlyMode,
                                     {"GRAFIC3.DAT", "GRAF2SUP.DAT", "Predict_sup.dat", "Predict_inf.dat", "AVS"},
                                     {}},
                      UnwritableCase{"Predict_inf.dat",
                                     test_support::Unwritable::KernelAttribute,
                                     {"Predict_sup.dat", "AVS"},
                                     {"GRAFIC3.DAT", "GRAF2SUP.DAT", "GRAF2INF.DAT"}}));

}  // namespace
