// The extrapolation dialog, its checks and messages, and the rebuild with
// its range file and completion marker.

#include <array>
#include <filesystem>
#include <string>

#include "graph/dialog_templates.hpp"
#include "graph/draw_graph.hpp"
#include "graph/extrapolation_dialog.hpp"
#include "graph/graph_state.hpp"
#include "tests/graph/graph_pass_fixture.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/unwritable_file.hpp"

namespace {

using graph::NewEndField;
using graph::NewStartField;
using graph::PointCountField;
using graph_test::extrapolation_answer;
using graph_test::GraphPassTest;
using platform::cp1252;

// A field text and what the in-place conversion must leave of it, trailing blanks included.
struct CommaCase {
    std::string text;
    std::string converted;
};

class DecimalCommaTest : public ::testing::TestWithParam<CommaCase> {};

// The length without trailing blanks decides: ",," has two characters and becomes "..", while a
// comma followed only by blanks counts as one character and stays.
TEST_P(DecimalCommaTest, ChangesCommasUpToTheLastNonBlankOfTextsOfTwoOrMore) {
    std::string text = GetParam().text;
    graph::decimal_comma_to_point(text);
    EXPECT_EQ(text, GetParam().converted);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalCommaTest,
                         ::testing::Values(CommaCase{"1,5     ", "1.5     "}, CommaCase{" ,5,2 ", " .5.2 "},
                                           CommaCase{",       ", ",       "}, CommaCase{"        ", "        "},
                                           CommaCase{",,", ".."}),
                         [](const ::testing::TestParamInfo<CommaCase>& info) {
                             // Numbered, because the texts hold commas and blanks, which
                             // GoogleTest does not accept in a test name.
                             return "Case" + std::to_string(info.index);
                         });

// Starts each test with a fit whose options dialog is already answered with the extrapolation box
// ticked, so a test queues only its answers to the extrapolation dialog before it calls
// draw_graph().
class ExtrapolationTest : public GraphPassTest {
protected:
    ExtrapolationTest() {
        test_support::copy_fixture("graph_pass_fit");
        backend.answer_dialog(graph_test::ok_with_checks(graph_test::FitOptionsId, {{graph::ExtrapolateBox, true}}));
    }

    // Picks the extrapolation dialogs out of the record in the order shown, since the options
    // dialog and others of the pass are recorded there too.
    std::vector<test_support::ShownDialog> extrapolation_dialogs() const {
        std::vector<test_support::ShownDialog> shown;
        for (const auto& dialog : backend.shown_dialogs()) {
            if (dialog.resource_id == graph_test::ExtrapolationId) shown.push_back(dialog);
        }
        return shown;
    }
};

// Seven dialog cycles in one pass: six fail one check each, the seventh is accepted. An answer
// types only the fields it changes, and the rest keep what the cycle before read, so the order of
// the answers matters.
TEST_F(ExtrapolationTest, EachCheckReportsItsMessageUntilTheValuesPass) {
    // Data not sorted by x: the old bounds are the first and the last record.
    test_support::write_file("GRAFIC1.DAT", " 5.0 11.0\r\n 4.0 8.8\r\n 3.0 7.2\r\n 2.0 4.9\r\n 1.0 3.1\r\n");
    // The empty start cannot be read, but the end of 6 is kept and still stands in the second
    // cycle.
    backend.answer_dialog(extrapolation_answer({{NewStartField, ""}, {NewEndField, "6"}}));
    // 5.5 lies above the old start of 5, so the start check refuses it before the others matter.
    backend.answer_dialog(extrapolation_answer({{NewStartField, "5.5"}}));
    // The start of 0 passes; the end of 0.5 lies below the old end of 1.
    backend.answer_dialog(extrapolation_answer({{NewStartField, "0"}, {NewEndField, "0.5"}}));
    // Only unsorted data gets this far: 3 is not above the old start 5 and 2 is not below the old
    // end 1, yet the end lies before the start. With bounds in rising order the two checks before
    // would already rule that out.
    backend.answer_dialog(extrapolation_answer({{NewStartField, "3"}, {NewEndField, "2"}}));
    // Both bounds are good from here on, so the two remaining refusals come from the point count
    // alone: 40 is one below the least, 501 one above the most.
    backend.answer_dialog(extrapolation_answer({{NewStartField, "0,5"}, {NewEndField, "6,5"}, {PointCountField, "40"}}));
    backend.answer_dialog(extrapolation_answer({{PointCountField, "501"}}));
    // The comma is read as a decimal point and the fraction dropped, which gives the 100 points
    // expected below.
    backend.answer_dialog(extrapolation_answer({{PointCountField, "100,5"}}));
    graph::draw_graph();

    EXPECT_EQ(message_texts(), (std::vector<std::string>{
                                   "Erro lendo valor! ",
                                   "O novo valor inicial deve ser MENOR ou IGUAL ao antigo valor inicial ! ",
                                   "O novo valor final deve ser MAIOR ou IGUAL ao antigo valor final ! ",
                                   "O valor final deve ser MAIOR ao valor inicial ! ",
                                   cp1252("O número de pontos deve ser MAIOR ou IGUAL a 41 ! "),
                                   cp1252("O número de pontos deve ser MENOR ou IGUAL a 500 ! "),
                               }));
    for (const auto& box : backend.calls_of("messageboxqq")) {
        EXPECT_EQ(box.detail, cp1252("Atenção"));
        EXPECT_EQ(box.numbers, std::vector<long>{48});
    }

    // Each cycle shows the values just read; an unreadable one shows empty.
    const auto dialogs = extrapolation_dialogs();
    ASSERT_EQ(dialogs.size(), 7u);
    struct Shown {
        const char* start;
        const char* end;
        const char* count;
    };
    // Row n holds what cycle n offered before its answer was typed: row 1 the old bounds and the
    // default count, row 2 the result of the first answer, and so on. The accepted 100 is
    // therefore not among them.
    const std::array<Shown, 7> shown{{{" 5.000000", " 1.000000", " 250"},
                                      {"", " 6.000000", " 250"},
                                      {" 5.500000", " 6.000000", " 250"},
                                      {" 0.0000000E+00", " 0.5000000", " 250"},
                                      {" 3.000000", " 2.000000", " 250"},
                                      {" 0.5000000", " 6.500000", " 40"},
                                      {" 0.5000000", " 6.500000", " 501"}}};
    for (std::size_t cycle = 0; cycle < shown.size(); ++cycle) {
        SCOPED_TRACE(cycle + 1);
        const auto& dialog = dialogs[cycle];
        // The old bounds are shown for reference only: disabled, and the same in each cycle
        // whatever was typed.
        EXPECT_EQ(dialog.state(graph::OldStartField).text, " X i = 5.000000");
        EXPECT_EQ(dialog.state(graph::OldEndField).text, " X f = 1.000000");
        EXPECT_FALSE(dialog.state(graph::OldStartField).enabled);
        EXPECT_FALSE(dialog.state(graph::OldEndField).enabled);
        EXPECT_EQ(dialog.state(NewStartField).text, shown[cycle].start);
        EXPECT_EQ(dialog.state(NewEndField).text, shown[cycle].end);
        EXPECT_EQ(dialog.state(PointCountField).text, shown[cycle].count);
    }

    EXPECT_EQ(state().graph_options.extrapolate, 1);
    // The bounds come from the fifth answer and the count from the seventh.
    expect_rebuilt(0.5f, 6.5f, 100, "0.5000000E+00", "0.6500000E+01");
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

TEST_F(ExtrapolationTest, DialogCaptionAndFirstCycleShowTheDataRangeAnd250) {
    // Nothing is typed, so the offered values go through as they are; new bounds equal to the old
    // ones are accepted.
    backend.answer_dialog(extrapolation_answer({}));
    graph::draw_graph();

    const auto dialogs = extrapolation_dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].caption, cp1252("Korvane - Graph 2D (Extrapolação)"));
    EXPECT_EQ(dialogs[0].state(NewStartField).text, " 1.000000");
    EXPECT_EQ(dialogs[0].state(NewEndField).text, " 5.000000");
    EXPECT_EQ(dialogs[0].state(PointCountField).text, " 250");
    EXPECT_EQ(backend.count("messageboxqq"), 0u);
    EXPECT_EQ(lines_of("GRAFIC3.DAT").size(), 250u);
}

// The 0 typed before the cancel must not leak into the rebuild, which runs over the data's own
// range of 1 to 5 with 41 points and the option switched off.
TEST_F(ExtrapolationTest, CancelFallsBackToTheDefaultRebuildWithoutAMessage) {
    // A marker is already there before the pass; expect_rebuilt() checks that it is gone
    // afterwards.
    test_support::write_file("AVS", "  1\r\n");
    backend.answer_dialog(extrapolation_answer({{NewStartField, "0"}}, platform::IdCancel));
    graph::draw_graph();

    EXPECT_EQ(backend.count("messageboxqq"), 0u);
    EXPECT_EQ(state().graph_options.extrapolate, 0);
    expect_rebuilt(1.0f, 5.0f, 41, "0.1000000E+01", "0.5000000E+01");
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

// A marker that cannot be read after the rebuild: at the options and the
// extrapolation dialog, the last steps before the builder runs, "AVS"
// becomes a file that may be written but not read, which takes the
// builder's line (an open for writing reads nothing) and does not open for
// reading. The test's thread is held to the file's mode, root too.
class UnreadableMarkerBackend : public test_support::RecordingBackend {
public:
    // Prepares the file before the base class answers the dialog, so it is in place when the pass
    // goes on. Setting the permissions replaces all the mode bits, which takes the read right
    // away; a second write at the extrapolation dialog still works.
    int run_modal_dialog(platform::Dialog& dialog) override {
        const int id = dialog.dialog_template->resource_id;
        if (id == graph_test::FitOptionsId || id == graph_test::ExtrapolationId) {
            test_support::write_file("AVS", "");
            std::filesystem::permissions("AVS", std::filesystem::perms::owner_write);
        }
        return RecordingBackend::run_modal_dialog(dialog);
    }
};

// The parameter tells whether the extrapolation box is ticked.
class UnreadableMarkerTest : public GraphPassTest, public ::testing::WithParamInterface<bool> {
protected:
    // The pass must talk to the backend that spoils the marker, not to the fixture's own. The
    // default answer set on that one does not carry over, so the cancelled texts dialog is set
    // again here.
    UnreadableMarkerTest() {
        platform::install_backend(&marker_backend);
        marker_backend.set_default_dialog_answer(
            test_support::DialogAnswer{platform::IdCancel, {}, {}, graph_test::TextsDialogId});
    }
    // Runs before the members are destroyed, so the platform is not left pointing at a dead
    // marker_backend.
    ~UnreadableMarkerTest() override { platform::install_backend(&backend); }

    const test_support::FileModesEnforced as_every_user;
    UnreadableMarkerBackend marker_backend;
};

// Abscissae of more than seven significant digits: the fields offer them in
// seven, which read back just inside the data.
constexpr float OldStart = 0.123456789f;
// Shown as 5.876544, which is 0.0000003 short of the data; the start is shown as 0.1234568, a
// little above 0.123456789. Compared as plain numbers, both would be refused.
constexpr float OldEnd = 5.8765443f;

// One pair of typed bounds and its outcome. The read bounds are compared only when no message is
// expected.
struct OfferedBoundCase {
    const char* name;
    const char* start;  // nullptr: the field as offered
    const char* end;
    float read_start;  // the bounds after the first cycle
    float read_end;
    const char* message;  // nullptr: accepted

    // Lets GoogleTest print the case by its name instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const OfferedBoundCase& c) { return out << c.name; }
};

class OfferedBoundTest : public ExtrapolationTest, public ::testing::WithParamInterface<OfferedBoundCase> {};

// A text equal to the offered one counts as the old bound in full precision, while one unit in the
// seventh digit towards the inside is refused: 0.1234568 passes as the start and 0.1234569 does
// not.
TEST_P(OfferedBoundTest, StandsForTheOldBoundWhileAValueBeyondTheDataIsRefused) {
    test_support::write_file("GRAFIC1.DAT", " 0.123456789 3.1\r\n 2.0 4.9\r\n 5.8765443 11.0\r\n");
    const OfferedBoundCase& c = GetParam();
    std::vector<std::pair<int, std::string>> typed;
    if (c.start != nullptr) typed.emplace_back(NewStartField, c.start);
    if (c.end != nullptr) typed.emplace_back(NewEndField, c.end);
    backend.answer_dialog(extrapolation_answer(typed));
    // A refusal brings the dialog up again; the cancel ends that second cycle, which is why two
    // dialogs are expected.
    if (c.message != nullptr) backend.answer_dialog(extrapolation_answer({}, platform::IdCancel));
    graph::draw_graph();

    const auto dialogs = extrapolation_dialogs();
    ASSERT_EQ(dialogs.size(), c.message == nullptr ? 1u : 2u);
    EXPECT_EQ(dialogs[0].state(NewStartField).text, " 0.1234568");
    EXPECT_EQ(dialogs[0].state(NewEndField).text, " 5.876544");
    if (c.message == nullptr) {
        EXPECT_EQ(message_texts(), std::vector<std::string>{});
        EXPECT_EQ(state().graph_options.extrapolate, 1);
        // Compared exactly: an unchanged field must give the data's own value, not the rounded one
        // it showed.
        EXPECT_EQ(state().graph_options.extrapolation_start, c.read_start);
        EXPECT_EQ(state().graph_options.extrapolation_end, c.read_end);
    } else {
        EXPECT_EQ(message_texts(), std::vector<std::string>{c.message});
    }
}

constexpr const char* StartRefused = "O novo valor inicial deve ser MENOR ou IGUAL ao antigo valor inicial ! ";
constexpr const char* EndRefused = "O novo valor final deve ser MAIOR ou IGUAL ao antigo valor final ! ";

// The wider and narrower cases each differ from the shown text by one unit in its last digit, the
// smallest step a user can type in seven digits.
INSTANTIATE_TEST_SUITE_P(
    Bounds, OfferedBoundTest,
    ::testing::Values(
        OfferedBoundCase{"Unchanged", nullptr, nullptr, OldStart, OldEnd, nullptr},
        OfferedBoundCase{"TypedAsShown", "0.1234568", "5.876544", OldStart, OldEnd, nullptr},
        OfferedBoundCase{"TypedAsShownWithADecimalComma", "0,1234568", "5,876544", OldStart, OldEnd, nullptr},
        OfferedBoundCase{"StartWider", "0.1234567", nullptr, 0.1234567f, OldEnd, nullptr},
        OfferedBoundCase{"EndWider", nullptr, "5.876545", OldStart, 5.876545f, nullptr},
        OfferedBoundCase{"StartNarrower", "0.1234569", nullptr, 0.1234569f, OldEnd, StartRefused},
        OfferedBoundCase{"EndNarrower", nullptr, "5.876543", OldStart, 5.876543f, EndRefused}),
    [](const auto& info) { return std::string(info.param.name); });

// The marker is unreadable in both cases, but only the extrapolation reports it; either way the
// pass ends with the graph drawn.
TEST_P(UnreadableMarkerTest, IsReportedAfterAnExtrapolationOnly) {
    const bool extrapolate = GetParam();
    test_support::copy_fixture("graph_pass_fit");
    marker_backend.answer_dialog(
        graph_test::ok_with_checks(graph_test::FitOptionsId, {{graph::ExtrapolateBox, extrapolate}}));
    // The dialog comes only when the box is ticked, so its answer is queued only then.
    if (extrapolate) marker_backend.answer_dialog(extrapolation_answer({}));
    graph::draw_graph();

    std::vector<std::string> texts;
    // Read from marker_backend directly, because message_texts() looks at the fixture's backend,
    // which records nothing of this pass.
    for (const auto& box : marker_backend.calls_of("messageboxqq")) {
        texts.push_back(box.text);
        EXPECT_EQ(box.detail, cp1252("Atenção"));
    }
    const std::vector<std::string> expected =
        extrapolate ? std::vector<std::string>{cp1252("Extrapolação com problemas ! O gráfico original (ou o último) "
                                                      "será apresentado.")}
                    : std::vector<std::string>{};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

INSTANTIATE_TEST_SUITE_P(ExtrapolatedOrDefault, UnreadableMarkerTest, ::testing::Bool());

}  // namespace
