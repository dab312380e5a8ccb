/*
 * Checks how prepare_texts derives the default texts from iteste.npa and results.txt and writes
 * them to the names file, and how read_names_file reads such a file back into the text fields. The
 * tests put the input files in place first, call one or both functions, and then compare the bytes
 * of the names file, the fields or the returned status. The parameterized suite covers the choice
 * of the second legend line, the y label and the function text. The remaining tests cover the
 * stored codes, quoting, field lengths, and files that are short, missing or cannot be opened.
 */
#include "graph/graph_texts.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graph/graph_state.hpp"
#include "platform/files/io_status.hpp"
#include "tests/graph/texts_test_fixture.hpp"

namespace {

using graph_test::crlf_lines;
using graph_test::padded;
using platform::cp1252;
using test_support::write_file;

// The five lines ahead of the fitted values. The fifth is what the second legend line falls back
// to when the values cannot be used.
const std::string Header = crlf_lines({"Korvane", "fit of sample 3", "model 12", "", "Parametros ajustados:"});

// The default texts file of a second legend line, a y label and a function text.
std::string default_names_file(std::string_view legend_2, std::string_view y_label, std::string_view function) {
    // Seven quoted records; all but the fourth and the seventh start with a blank. The arguments
    // go in as they are, so a caller must pass quotes already doubled. The function text is filled
    // with blanks to 100 characters.
    return crlf_lines({" \"" + cp1252("Título") + "\"", " \" \"", " \"Legenda\"", "\"" + std::string(legend_2) + "\"",
                       " \"Eixo X (Ux)\"", " \"" + std::string(y_label) + "\"", "\"" + padded(function, 100) + "\""});
}

using GraphTexts = graph_test::TextsTest;

// The input files and the three texts that depend on them. Without a value in results_file the
// file is not written at all, which is a different case from an empty one. The expected texts are
// given as they stand in the file.
struct DefaultFileCase {
    const char* name;
    std::string formula_file;
    std::optional<std::string> results_file;
    std::string legend_2;
    std::string y_label;
    std::string function;

    // Makes GoogleTest print the short case name in its messages instead of the raw bytes of the
    // struct.
    friend void PrintTo(const DefaultFileCase& c, std::ostream* out) { *out << c.name; }
};

class DefaultNamesFile : public graph_test::TextsTest, public ::testing::WithParamInterface<DefaultFileCase> {};

TEST_P(DefaultNamesFile, IsWrittenByteForByte) {
    const DefaultFileCase& c = GetParam();
    write_file("iteste.npa", c.formula_file);
    if (c.results_file) write_file("results.txt", *c.results_file);
    graph::prepare_texts();
    EXPECT_EQ(names_file(), default_names_file(c.legend_2, c.y_label, c.function));
}

const std::string Line = crlf_lines({" 0 0", "Y = A*EXP(B*X)"});
// Built from Header, which works because constants of one source file are initialized in the order
// they are written; Header has to stay above.
const std::string SevenValues = Header + crlf_lines({"1", "2", "3", "4", "5", "6", "7"});

// One to seven values after the header become letters: 2.5 gives A=0.2500E+01 and -0.125 gives
// B=-.1250E+00, the minus sign taking the place of the leading zero. None or eight keep the last
// header line. After "1.5 2.5" the unreadable "x" ends the values, so the 3 does not count. In the
// quotes case the text is padded to 100 characters before its two quotes are doubled, hence 102.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultNamesFile,
    ::testing::Values(
        DefaultFileCase{"NoResultsFile", Line, std::nullopt, "", "Eixo Y (Uy)", "Y = A*EXP(B*X)"},
        DefaultFileCase{"TwoValuesOneNegative", Line, Header + crlf_lines({"2.5", "-0.125"}),
                        "A=0.2500E+01;  B=-.1250E+00", "Eixo Y (Uy)", "Y = A*EXP(B*X)"},
        DefaultFileCase{"SevenValues", Line, SevenValues,
                        "A=0.1000E+01;  B=0.2000E+01;  C=0.3000E+01;  D=0.4000E+01;  E=0.5000E+01;  F=0.6000E+01;"
                        "  G=0.7000E+01",
                        "Eixo Y (Uy)", "Y = A*EXP(B*X)"},
        DefaultFileCase{"EightValuesKeepTheFifthHeaderLine", Line, SevenValues + crlf_lines({"8"}),
                        "Parametros ajustados:", "Eixo Y (Uy)", "Y = A*EXP(B*X)"},
        DefaultFileCase{"NoValueKeepsTheFifthHeaderLine", Line, Header, "Parametros ajustados:", "Eixo Y (Uy)",
                        "Y = A*EXP(B*X)"},
        DefaultFileCase{"ShortHeaderKeepsItsLastLine", Line, crlf_lines({"Korvane", "fit of sample 3"}),
                        "fit of sample 3", "Eixo Y (Uy)", "Y = A*EXP(B*X)"},
        DefaultFileCase{"OnlyTheFirstNumberOfALineCounts", Line, Header + crlf_lines({"1.5 2.5", "", "x", "3"}),
                        "A=0.1500E+01", "Eixo Y (Uy)", "Y = A*EXP(B*X)"},
        DefaultFileCase{"Histogram", crlf_lines({" 0 0", " Histogram of the ages"}), std::nullopt, "",
                        cp1252("Frequência"), " Histogram of the ages"},
        DefaultFileCase{"HistogramNeedsItsLeadingBlank", crlf_lines({" 0 0", "Histogram of the ages"}),
                        std::nullopt, "", "Eixo Y (Uy)", "Histogram of the ages"},
        DefaultFileCase{"HistogramInOtherCaseIsNot", crlf_lines({" 0 0", " HISTOGRAM"}), std::nullopt, "",
                        "Eixo Y (Uy)", " HISTOGRAM"},
        DefaultFileCase{"FunctionTextIsTheFirstHundredCharacters", crlf_lines({" 0 0", std::string(120, 'f')}),
                        std::nullopt, "", "Eixo Y (Uy)", std::string(100, 'f')},
        DefaultFileCase{"QuotesInTheTextsAreDoubled", crlf_lines({" 0 0", "Y = \"A\"*X"}),
                        crlf_lines({"Korvane", "fit of \"run 7\""}), "fit of \"\"run 7\"\"", "Eixo Y (Uy)",
                        padded("Y = \"\"A\"\"*X", 102)}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing formula file is created on the way, and the function text becomes 100 blanks rather
// than an empty field.
TEST_F(GraphTexts, WithoutAFormulaFileTheFunctionTextIsBlank) {
    graph::prepare_texts();
    EXPECT_TRUE(std::filesystem::exists("iteste.npa"));
    EXPECT_EQ(names_file(), default_names_file("", "Eixo Y (Uy)", ""));
}

TEST_F(GraphTexts, PrepareTextsKeepsTheCodesAndTheDescription) {
    // The first line gives formula_code 12 and band_range_code 1, the second the description; the
    // third must have no effect. The description is kept in two fixed widths, 256 and 100
    // characters, both filled with blanks.
    write_file("iteste.npa", crlf_lines({" 12 1", " Histogram   ", "not read"}));
    graph::prepare_texts();
    EXPECT_EQ(state().formula_code, 12);
    EXPECT_EQ(state().band_range_code, 1);
    EXPECT_EQ(state().description_copy.view(), padded(" Histogram", 256));
    EXPECT_EQ(state().function_chars.view(), padded(" Histogram", 100));
    EXPECT_EQ(backend.calls_of("settextcolor").at(0).numbers, std::vector<long>{0});
}

TEST_F(GraphTexts, AnUnopenableTextsFileIsLeftAlone) {
    // A directory stands where the file should be, so it cannot be opened. The texts must still be
    // worked out in memory, as the legend below shows.
    make_names_file_unopenable();
    write_file("results.txt", Header + crlf_lines({"1.0"}));
    graph::prepare_texts();
    EXPECT_TRUE(std::filesystem::is_directory(names_path()));
    EXPECT_EQ(texts().legend_2, "A=0.1000E+01");
}

TEST_F(GraphTexts, TheDefaultFileReadsBackAsItsTexts) {
    write_file("iteste.npa", crlf_lines({" 0 0", "Y = \"A\"*X"}));
    write_file("results.txt", crlf_lines({"fit of \"run 7\""}));
    graph::prepare_texts();
    // prepare_texts has already filled the fields, so without clearing them the checks would pass
    // even if nothing were read.
    texts() = graph::GraphTexts{};
    EXPECT_EQ(graph::read_names_file(), platform::StatusOk);
    EXPECT_EQ(texts().title_1, cp1252("Título"));
    // The file holds a single blank here, which has to count as an empty text.
    EXPECT_EQ(texts().title_2, "");
    EXPECT_EQ(texts().legend_1, "Legenda");
    EXPECT_EQ(texts().legend_2, "fit of \"run 7\"");
    EXPECT_EQ(texts().x_label, "Eixo X (Ux)");
    EXPECT_EQ(texts().y_label, "Eixo Y (Uy)");
    EXPECT_EQ(texts().function_text, "Y = \"A\"*X");
}

TEST_F(GraphTexts, QuotedTextsRunOverLineEndsAndUndoubleTheirQuotes) {
    // The first text is open at the line end and goes on in the next line, with nothing put in
    // between. What follows a closing quote is dropped, as is the empty line. An unquoted text
    // ends at its first blank, so "plain text" gives "plain", and apostrophes stay part of the
    // text. The three long texts are cut to 180, 80 and 110 characters.
    write_names_file(crlf_lines({"\"first \"\"quoted\"\"", " and continued\"  ignored", "", "\"2\"x, rest", "plain text",
                                 "'4'", "\"" + std::string(200, 'x') + "\"", "\"" + std::string(100, 'y') + "\"",
                                 "\"" + std::string(120, 'z') + "\""}));
    EXPECT_EQ(graph::read_names_file(), platform::StatusOk);
    EXPECT_EQ(texts().title_1, "first \"quoted\" and continued");
    EXPECT_EQ(texts().title_2, "2");
    EXPECT_EQ(texts().legend_1, "plain");
    EXPECT_EQ(texts().legend_2, "'4'");
    EXPECT_EQ(texts().x_label.view(), std::string(180, 'x'));
    EXPECT_EQ(texts().y_label.view(), std::string(80, 'y'));
    EXPECT_EQ(texts().function_text.view(), std::string(110, 'z'));
}

// Four records fill the first four fields, and the fifth read meets the end of the file. The
// fields not reached keep their earlier contents instead of being blanked.
TEST_F(GraphTexts, AShortFileLeavesTheMissingFieldsAndFails) {
    texts().x_label.assign("kept");
    texts().function_text.assign("kept too");
    write_names_file(crlf_lines({"\"a\"", "\"b\"", "\"c\"", "\"d\""}));
    EXPECT_EQ(graph::read_names_file(), platform::StatusEndOfFile);
    EXPECT_EQ(texts().legend_2, "d");
    EXPECT_EQ(texts().x_label, "kept");
    EXPECT_EQ(texts().function_text, "kept too");
}

// The caller can tell this from a short file by the status, and no field is touched.
TEST_F(GraphTexts, AnUnopenableFileAnswersTheOpenStatus) {
    texts().title_1.assign("kept");
    make_names_file_unopenable();
    EXPECT_EQ(graph::read_names_file(), platform::ErrorOpenFailure);
    EXPECT_EQ(texts().title_1, "kept");
}

// Opening creates the file, so the failure is the end of file at the first record, not an open
// error.
TEST_F(GraphTexts, AMissingFileIsCreatedEmptyAndFails) {
    EXPECT_EQ(graph::read_names_file(), platform::StatusEndOfFile);
    EXPECT_EQ(names_file(), "");
}

}  // namespace
