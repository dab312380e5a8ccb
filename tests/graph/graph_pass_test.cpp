// The full pass of the graph window and its dispatch: options dialogs and
// their cancel steps, the default rebuild, the tool graph, a resized and a
// drawn pass.

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

#include "graph/dialog_templates.hpp"
#include "graph/draw_graph.hpp"
#include "graph/graph_state.hpp"
#include "tests/graph/graph_pass_fixture.hpp"

namespace {

using graph_test::GraphPassTest;
using platform::cp1252;
using test_support::RecordedCall;

// Expected in palette entry 27, as Grey50 is in entry 25. The three colour bytes are equal, so the
// value reads the same in either byte order.
constexpr platform::RgbColor Grey70 = 0x707070;
constexpr platform::RgbColor Grey50 = 0x505050;

// The window is put in the Drawn mode before the pass, so draw_graph has to go past the options
// dialog and its reset. That is why show_grid, set to 1 by hand, must still be 1 at the end.
TEST_F(GraphPassTest, EveryEntrySetsThePaletteFirstAndADrawnGraphOnlyGetsTheTextsDialog) {
    graph::window_state.graph_mode = graph::Drawn;
    state().graph_options.show_grid = 1;
    graph::draw_graph();

    const auto calls = backend.calls();
    // An ASSERT, because the next lines index calls[0] and calls[1] and a shorter record would be
    // read past its end.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], (RecordedCall{"remappalettergb", {27, 0x707070}}));
    EXPECT_EQ(calls[1], (RecordedCall{"remappalettergb", {25, 0x505050}}));
    EXPECT_EQ(backend.palette_entry(27), Grey70);
    EXPECT_EQ(backend.palette_entry(25), Grey50);
    EXPECT_EQ(backend.count("modifymenustringqq"), 0u);
    EXPECT_EQ(backend.count("lineto"), 0u);
    // An empty list passes too: the rule is that no dialog other than the texts dialog comes up,
    // not that this one must.
    for (int id : shown_dialog_ids()) EXPECT_EQ(id, graph_test::TextsDialogId);
    EXPECT_EQ(state().graph_options.show_grid, 1);
}

// One way into an options dialog: the files of the fixture decide which dialog the pass asks, and
// dialog_id is the one expected for them.
struct CancelCase {
    const char* fixture;
    int dialog_id;
};

class OptionsCancelTest : public GraphPassTest, public ::testing::WithParamInterface<CancelCase> {};

// Runs two passes in a row, both cancelled. The first must put the options back to their defaults
// and leave the mode at FirstDraw. Because the mode stays there, the second pass asks the same
// dialog again.
TEST_P(OptionsCancelTest, GraysTheDrawingItemsDrawsNothingAndAsksAgainFromTheReset) {
    test_support::copy_fixture(GetParam().fixture);
    graph::GraphOptions& options = state().graph_options;
    // Every option set here differs from its default, so the checks after the pass can tell a
    // reset from options that were simply left alone.
    options.show_grid = 1;
    options.extrapolate = 1;
    options.extrapolation_start = 3.0f;
    options.extrapolation_points = 77;
    // One queued answer for each of the two draw_graph calls below.
    backend.answer_dialog({platform::IdCancel, {}, {}, GetParam().dialog_id});
    backend.answer_dialog({platform::IdCancel, {}, {}, GetParam().dialog_id});

    graph::draw_graph();
    // The numbers are menu, item and flag. Items 2 and 3 of menu 3 are the Zoom and Superzoom
    // items that the resized pass relabels. The whole list is compared in order, so a call too
    // many, too few or out of turn fails.
    const std::vector<RecordedCall> expected_menus{
        {"modifymenuflagsqq", {1, 0, 4}}, {"modifymenuflagsqq", {1, 1, 1}}, {"modifymenuflagsqq", {1, 2, 1}},
        {"modifymenuflagsqq", {1, 3, 1}}, {"modifymenuflagsqq", {3, 0, 4}}, {"modifymenuflagsqq", {3, 2, 1}},
        {"modifymenuflagsqq", {3, 3, 1}},
    };
    EXPECT_EQ(backend.calls_of("modifymenuflagsqq"), expected_menus);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::FirstDraw);
    EXPECT_EQ(options.show_grid, 0);
    EXPECT_EQ(options.extrapolate, 0);
    // Compared bit by bit, so a value that is only close, or a plain zero, does not pass for the
    // default.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(options.extrapolation_start), 0x86BC972Cu);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(options.extrapolation_end), 0x86BC972Cu);
    EXPECT_EQ(options.extrapolation_points, 250);
    for (const char* op : {"clearscreen", "lineto", "ellipse", "outgtext", "settextcolor"}) {
        EXPECT_EQ(backend.count(op), 0u) << op;
    }
    // A cancelled pass leaves no file behind. inifim.d is also expected to be absent in the tool
    // graph tests below, where nothing is rebuilt.
    EXPECT_FALSE(file_exists("NOMES"));
    EXPECT_FALSE(file_exists("inifim.d"));

    graph::draw_graph();
    // The record of dialogs runs over both passes, so exactly two entries mean one dialog per pass
    // and no texts dialog after a cancel.
    EXPECT_EQ(shown_dialog_ids(), (std::vector<int>{GetParam().dialog_id, GetParam().dialog_id}));
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, OptionsCancelTest,
                         ::testing::Values(CancelCase{"graph_pass_fit", graph_test::FitOptionsId},
                                           CancelCase{"graph_pass_tool", graph_test::ToolOptionsId}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                             // Test names must be unique within a suite and free of blanks and
                             // punctuation; the dialog id gives both.
                             return "Dialog" + std::to_string(info.param.dialog_id);
                         });

// Three boxes are ticked and four options change, because BandsBox sets show_upper_band and
// show_lower_band together.
TEST_F(GraphPassTest, FitOptionsDialogShowsItsBoxesUncheckedAndOneBoxSwitchesBothBands) {
    test_support::copy_fixture("graph_pass_fit");
    backend.answer_dialog(graph_test::ok_with_checks(
        graph_test::FitOptionsId, {{graph::ErrorBarsBox, true}, {graph::BandsBox, true}, {graph::FitColoursBox, true}}));
    graph::draw_graph();

    const auto dialogs = backend.shown_dialogs();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs[0].caption, "Korvane - Graph 2D (Ajustes)");
    for (int box : {1006, 1012, 1014, 1015, 1016}) EXPECT_FALSE(dialogs[0].state(box).checked) << box;
    // The accented letters have to be compared in code page 1252, the encoding of the dialog
    // texts; the caption above is plain ASCII and needs no conversion.
    EXPECT_EQ(dialogs[0].controls[1].text, cp1252("Incluir &Faixas de Confiança e de Predição (95.4%)"));

    const graph::GraphOptions& options = state().graph_options;
    EXPECT_EQ(options.show_error_bars, 1);
    EXPECT_EQ(options.show_upper_band, 1);
    EXPECT_EQ(options.show_lower_band, 1);
    // The boxes left unticked must give 0. fit_line_colours and tool_line_colours are separate
    // options, so ticking the colours in the fit dialog must not touch the tool one.
    EXPECT_EQ(options.show_grid, 0);
    EXPECT_EQ(options.extrapolate, 0);
    EXPECT_EQ(options.fit_line_colours, 1);
    EXPECT_EQ(options.tool_line_colours, 0);
}

// Follows a whole fit pass from the answered dialog to the drawn points. The counts of 41 in the
// plot data show that the bands were loaded after the rebuild, from the files it wrote.
TEST_F(GraphPassTest, FitGraphIsRebuiltOverTheDataWith41PointsAndDrawnFromTheNewFiles) {
    test_support::copy_fixture("graph_pass_fit");
    backend.answer_dialog(
        graph_test::ok_with_checks(graph_test::FitOptionsId, {{graph::ErrorBarsBox, true}, {graph::BandsBox, true}}));
    graph::draw_graph();

    expect_rebuilt(1.0f, 5.0f, 41, "0.1000000E+01", "0.5000000E+01");
    EXPECT_EQ(backend.count("messageboxqq"), 0u);

    const graph::PlotData& plot = data();
    EXPECT_EQ(plot.point_count, 5);
    EXPECT_EQ(plot.upper_count, 41);
    EXPECT_EQ(plot.lower_count, 41);
    // "GRAFIC2.DAT" holds three of the five points.
    for (int point = 1; point <= 5; ++point) {
        // The plain array starts at 0 while the series start at slot 1, hence point - 1. Points 4
        // and 5 have no error record and must come out as zero.
        const float expected[] = {0.2f, 0.3f, 0.4f, 0.0f, 0.0f};
        EXPECT_EQ(plot.data_error[point], expected[point - 1]) << point;
    }

    // The order of the pass: dialog, texts, the rebuild's wait text, the
    // range check, the clearing of the canvas, the drawing.
    const std::size_t dialog = first_call("dlgmodal");
    const std::size_t texts = first_call("settextcolor");
    const std::size_t wait = first_call("outgtext", "Aguarde. Lendo dados!");
    const std::size_t range_check = first_call("setexitqq");
    const std::size_t clear = first_call("clearscreen");
    const std::size_t points = first_call("ellipse");
    EXPECT_LT(dialog, texts);
    EXPECT_LT(texts, wait);
    EXPECT_LT(wait, range_check);
    EXPECT_LT(range_check, clear);
    EXPECT_LT(clear, points);
    // first_call answers calls().size() for a call that never came. With the chain of strict
    // comparisons above, this last bound proves that all six calls took place, not only that they
    // were in order.
    EXPECT_LT(points, backend.calls().size());
    // at(0) throws when the call is absent, which fails the test instead of reading an empty
    // vector.
    EXPECT_EQ(backend.calls_of("setbkcolorrgb").at(0).numbers, std::vector<long>{0xFFFFFF});
    EXPECT_EQ(backend.calls_of("outgtext").at(0).numbers, (std::vector<long>{10, 10, 0}));
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

// Stale prediction files on disk in another letter case than the builder's
// spelling: the rebuild rewrites them in place, no second spelling appears,
// and the bands drawn are the new ones.
TEST_F(GraphPassTest, TheRebuildRewritesPredictionFilesOfAnotherLetterCaseInPlace) {
    test_support::copy_fixture("graph_pass_fit");
    // The stale limits of 0.9E+20 either way lie far beyond the 1.0e10 bounds checked below, so a
    // band read from the old files cannot pass. Each stale file also has a single record, against
    // the 41 expected after the rebuild.
    test_support::write_file("PREDICT_SUP.DAT", " 0.1E+01 0.9E+20\r\n");
    test_support::write_file("PREDICT_INF.DAT", " 0.1E+01 -.9E+20\r\n");
    backend.answer_dialog(graph_test::ok_with_checks(graph_test::FitOptionsId, {{graph::BandsBox, true}}));
    graph::draw_graph();

    EXPECT_EQ(data().upper_count, 41);
    EXPECT_EQ(data().lower_count, 41);
    EXPECT_LT(data().upper_prediction[1], 1.0e10f);
    EXPECT_GT(data().lower_prediction[1], -1.0e10f);
    for (const char* name : {"PREDICT_SUP.DAT", "PREDICT_INF.DAT"}) EXPECT_EQ(lines_of(name).size(), 41u) << name;
    for (const char* name : {"Predict_sup.dat", "Predict_inf.dat"}) {
        // Uses std::filesystem::exists because the exact spelling matters here: on a file system
        // that tells letter cases apart, a second file under the builder's spelling would show up.
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
}

// A single point makes a tool graph: the tool options are asked, nothing is
// rebuilt, the prediction files are not read, and the point is drawn beside
// the function curves in the tool colours.
TEST_F(GraphPassTest, OneDataPointMakesAToolGraphThatDrawsThePoint) {
    test_support::copy_fixture("graph_pass_tool");
    // Replaces the points file of the fixture, so it must come after copy_fixture. One record is
    // the least that gives a data point, and it must still not turn the pass into a fit.
    test_support::write_file("GRAFIC1.DAT", "  2.000000E+00   5.000000E+00\r\n");
    // Read after the fixture is in place and before the pass, so that an unchanged text afterwards
    // proves that the curve file was not written again.
    const std::string curve_before = test_support::read_file("GRAFIC3.DAT");
    backend.answer_dialog(graph_test::ok_with_checks(graph_test::ToolOptionsId, {{graph::ToolColoursBox, true}}));
    graph::draw_graph();

    EXPECT_EQ(shown_dialog_ids().at(0), graph_test::ToolOptionsId);
    EXPECT_EQ(test_support::read_file("GRAFIC3.DAT"), curve_before);
    for (const char* name : {"PREDICT_SUP.DAT", "inifim.d", "INIFIM.D"}) EXPECT_FALSE(file_exists(name)) << name;
    EXPECT_EQ(data().upper_count, 4);
    EXPECT_EQ(backend.count("ellipse"), 1u);
    std::size_t red = 0;
    // The comparison yields 0 or 1, so the sum counts the lines in the colour of palette entry 12.
    for (const auto& line : drawn_lines()) red += line.colour == backend.palette_entry(12);
    EXPECT_GT(red, 0u);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

TEST_F(GraphPassTest, ToolGraphDrawsTheFunctionCurvesWhoseFilesArePresentWithoutRebuilding) {
    test_support::copy_fixture("graph_pass_tool");
    backend.answer_dialog(graph_test::ok_with_checks(graph_test::ToolOptionsId,
                                                     {{graph::ToolGridBox, true}, {graph::ToolColoursBox, true}}));
    graph::draw_graph();

    const auto dialogs = backend.shown_dialogs();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs[0].caption, cp1252("Korvane - Ferramentas: Graph 2D (Opções)"));
    EXPECT_TRUE(dialogs[0].state(graph::ToolGridBox).enabled);

    const graph::GraphOptions& options = state().graph_options;
    EXPECT_EQ(options.show_grid, 1);
    EXPECT_EQ(options.tool_line_colours, 1);
    // No box in the answer stands for the bands. They follow the files: the upper band is on,
    // while GRAF2INF.DAT is absent, so the lower one stays off with a count of 0.
    EXPECT_EQ(options.show_upper_band, 1);
    EXPECT_EQ(options.show_lower_band, 0);
    EXPECT_EQ(state().title_line, " Funcoes  f1 e f2");
    EXPECT_EQ(data().curve_count, 3);
    EXPECT_EQ(data().upper_count, 4);
    EXPECT_EQ(data().lower_count, 0);
    // An index equal to the number of calls means the text was never written: the wait text
    // belongs to the rebuild, which a tool graph skips.
    EXPECT_EQ(first_call("outgtext", "Aguarde. Lendo dados!"), backend.calls().size());
    for (const char* name : {"GRAF2INF.DAT", "PREDICT_SUP.DAT", "inifim.d"}) EXPECT_FALSE(file_exists(name)) << name;

    // The first function curve in purple, the second in red.
    std::size_t purple = 0;
    std::size_t red = 0;
    for (const auto& line : drawn_lines()) {
        purple += line.colour == backend.palette_entry(5);
        red += line.colour == backend.palette_entry(12);
    }
    EXPECT_GT(purple, 0u);
    EXPECT_GT(red, 0u);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

// The description in the second line of iteste.npa, starting with a blank and "Histogram", is what
// disables the grid box. The answer ticks that box all the same, and show_grid must stay 0 while
// the colours box in the same answer still counts.
TEST_F(GraphPassTest, HistogramShowsTheGridBoxDisabledAndIgnoresIt) {
    test_support::copy_fixture("graph_pass_tool");
    test_support::write_file("iteste.npa", " 0 1\r\n Histogram das classes\r\n");
    backend.answer_dialog(graph_test::ok_with_checks(graph_test::ToolOptionsId,
                                                     {{graph::ToolGridBox, true}, {graph::ToolColoursBox, true}}));
    graph::draw_graph();

    const auto dialogs = backend.shown_dialogs();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_FALSE(dialogs[0].state(graph::ToolGridBox).enabled);
    EXPECT_EQ(state().graph_options.show_grid, 0);
    EXPECT_EQ(state().graph_options.tool_line_colours, 1);
    // Taken from the second number in the first line of iteste.npa, " 0 1".
    EXPECT_EQ(state().band_range_code, 1);
}

// A canvas size with the menu labels it must lead to, and whether the pass announces itself with a
// wait text first.
struct ZoomCase {
    int width;
    int height;
    const char* superzoom_label;
    const char* zoom_label;
    bool wait_text;
};

class ResizedPassTest : public GraphPassTest, public ::testing::WithParamInterface<ZoomCase> {};

// No fixture is copied and no options dialog is answered, so whatever is drawn comes from the
// state in memory. The pass must keep the options and end in the Drawn mode.
TEST_P(ResizedPassTest, LabelsTheZoomItemsAndRedrawsFromWhatItKept) {
    const ZoomCase& zoom = GetParam();
    set_canvas(zoom.width, zoom.height);
    graph::window_state.graph_mode = graph::Resized;
    state().graph_options.show_grid = 1;
    graph::draw_graph();

    const std::vector<RecordedCall> labels{{"modifymenustringqq", {3, 3}, zoom.superzoom_label},
                                           {"modifymenustringqq", {3, 2}, zoom.zoom_label}};
    auto renamed = backend.calls_of("modifymenustringqq");
    // Only the first two renames are compared. The minimum keeps a shorter record from being
    // filled up with empty calls, so a missing rename shows as a plain difference in length.
    renamed.resize(std::min<std::size_t>(renamed.size(), 2));
    EXPECT_EQ(renamed, labels);

    const std::size_t wait = first_call("outgtext", cp1252("Aguarde. Construindo o gráfico!"));
    if (zoom.wait_text) {
        ASSERT_LT(wait, backend.calls().size());
        const RecordedCall text = backend.calls()[wait];
        EXPECT_EQ(text.numbers, (std::vector<long>{10, 10, 0}));
        EXPECT_EQ(text.detail, "t'Arial'h43");
        EXPECT_LT(wait, first_call("modifymenustringqq"));
    } else {
        EXPECT_EQ(wait, backend.calls().size());
    }
    EXPECT_EQ(state().graph_options.show_grid, 1);
    EXPECT_EQ(backend.count("clearscreen"), 0u);
    for (int id : shown_dialog_ids()) EXPECT_EQ(id, graph_test::TextsDialogId);
    // Opening a missing data file creates it empty, as the loading tests show for GRAFIC1.DAT, so
    // the absence of these files means that the pass did not even open them.
    for (const char* name : {"GRAFIC1.DAT", "GRAFIC3.DAT", "iteste.npa"}) EXPECT_FALSE(file_exists(name)) << name;
    EXPECT_GT(backend.count("lineto"), 0u);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
}

// 800 and 801 sit on both sides of the step where the Zoom label turns from more to less. The
// Superzoom label turns somewhere above 1001, and of these sizes only 2401 gets the wait text.
INSTANTIATE_TEST_SUITE_P(
    CanvasWidths, ResizedPassTest,
    ::testing::Values(ZoomCase{640, 480, "&Superzoom mais ( + )", "&Zoom mais ( + )", false},
                      ZoomCase{800, 600, "&Superzoom mais ( + )", "&Zoom mais ( + )", false},
                      ZoomCase{801, 600, "&Superzoom mais ( + )", "&Zoom menos ( - )", false},
                      ZoomCase{1001, 750, "&Superzoom mais ( + )", "&Zoom menos ( - )", false},
                      ZoomCase{2401, 1801, "&Superzoom menos ( - )", "&Zoom menos ( - )", true}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return "Width" + std::to_string(info.param.width); });

}  // namespace
