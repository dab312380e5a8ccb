/*
 * Drawing the block of titles, function text, axis labels and legends is checked call by call
 * against the recording backend, first on its own and then through finish_drawing. The fixture
 * puts short texts in the shared graph state, a test sets the canvas width and the plot frame, and
 * the recorded calls are turned into lines for comparison. The width picks the fonts, and the
 * frame fixes the positions. The finish_drawing tests add the texts file, the graph mode, the menu
 * changes and the dialog that follows.
 */
#include "graph/text_block.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_state.hpp"
#include "graph/window_state.hpp"
#include "tests/graph/texts_test_fixture.hpp"

namespace {

using graph_test::crlf_lines;
using graph_test::describe;
using Lines = std::vector<std::string>;

class TextBlock : public graph_test::TextsTest {
protected:
    // The second title is left unset, so its outgtext line in the expected calls has blanks and no
    // text.
    TextBlock() {
        texts().title_1.assign("T1");
        texts().legend_1.assign("L1");
        texts().legend_2.assign("L2");
        texts().x_label.assign("X");
        texts().y_label.assign("Y");
        texts().function_text.assign("F");
    }

    Lines drawn_block(int width, graph::PlotFrame frame) {
        set_canvas(width, 600);
        state().plot_frame = frame;
        // Setting the canvas may leave calls of its own, so the record is emptied just before
        // drawing.
        backend.clear_calls();
        graph::draw_text_block();
        return describe(backend.calls());
    }
};

// The calls of every width but 2401 on the frame (150, 650, 480, 120), with
// the title, function and legend fonts given.
Lines normal_block(const std::string& title_font, const std::string& function_font, const std::string& legend_font) {
    // A white rectangle comes before the texts it lies under, since painted later it would wipe
    // them out. The legends have none of their own: at y 532 and 549 they fall in the x label's
    // area, 510 to 569. Measured from the frame, the title area runs from 150 - 90 = 60 to 650 +
    // 110 = 760, and the y label's area reaches 120 - 140 = -20, above the canvas. Rotation is in
    // tenths of a degree, so 900 stands the y label upright; it must return to 0 or later texts
    // would be turned too.
    return {"setfont 1 " + title_font,
            "setcolorrgb 16777215",
            "rectangle 3 60 50 760 109",
            "setcolor 0",
            "moveto 70 55",
            "outgtext 70 55 0 [180] T1",
            "moveto 70 74",
            "outgtext 70 74 0 [180] ",
            "setfont 1 " + function_font,
            "setcolorrgb 16777215",
            "rectangle 3 195 98 760 118",
            "setcolor 0",
            "moveto 200 100",
            "outgtext 200 100 0 [110] F",
            "setcolorrgb 16777215",
            "rectangle 3 60 510 760 569",
            "setcolor 0",
            "moveto 280 510",
            "outgtext 280 510 0 [180] X",
            "setfont 1 " + legend_font,
            "moveto 130 532",
            "outgtext 130 532 0 [180] L1",
            "moveto 130 549",
            "outgtext 130 549 0 [180] L2",
            "setcolorrgb 16777215",
            "rectangle 3 25 410 50 -20",
            "setcolor 0",
            "setgtextrotation 900",
            "moveto 30 370",
            "outgtext 30 370 900 [80] Y",
            "setgtextrotation 0"};
}

constexpr graph::PlotFrame NormalFrame{150, 650, 480, 120};

TEST_F(TextBlock, At800) {
    EXPECT_EQ(drawn_block(800, NormalFrame), normal_block("t'Arial'h18", "t'Arial'h17", "t'Arial'h16"));
}

TEST_F(TextBlock, At640AndAtTheZoomWidthsTheFontsAreLarger) {
    // Just the font heights differ from width 800 (18, 17 and 16 there); the frame is the same, so
    // the positions are too.
    const Lines larger = normal_block("t'Arial'h21", "t'Arial'h19", "t'Arial'h18");
    EXPECT_EQ(drawn_block(640, NormalFrame), larger);
    EXPECT_EQ(drawn_block(801, NormalFrame), larger);
    EXPECT_EQ(drawn_block(1001, NormalFrame), larger);
}

TEST_F(TextBlock, At2401) {
    // Here two fonts are set in a row for each group of texts: first the height used at the zoom
    // widths (21, 19, 18), then the larger one (46, 40, 40), which is in force when the text is
    // drawn. Both calls belong to the expected record. The right margin grows as well: 2100 + 240
    // = 2340, against 110 on the normal frame.
    EXPECT_EQ(drawn_block(2401, {400, 2100, 1500, 300}),
              (Lines{"setfont 1 t'Arial'h21",
                     "setfont 1 t'Arial'h46",
                     "setcolorrgb 16777215",
                     "rectangle 3 310 145 2340 280",
                     "setcolor 0",
                     "moveto 320 147",
                     "outgtext 320 147 0 [180] T1",
                     "moveto 320 195",
                     "outgtext 320 195 0 [180] ",
                     "setfont 1 t'Arial'h19",
                     "setfont 1 t'Arial'h40",
                     "setcolorrgb 16777215",
                     "rectangle 3 435 248 2340 298",
                     "setcolor 0",
                     "moveto 450 250",
                     "outgtext 450 250 0 [110] F",
                     "setcolorrgb 16777215",
                     "rectangle 3 310 1580 2340 1735",
                     "setcolor 0",
                     "moveto 530 1580",
                     "outgtext 530 1580 0 [180] X",
                     "setfont 1 t'Arial'h18",
                     "setfont 1 t'Arial'h40",
                     "moveto 380 1638",
                     "outgtext 380 1638 0 [180] L1",
                     "moveto 380 1675",
                     "outgtext 380 1675 0 [180] L2",
                     "setcolorrgb 16777215",
                     "rectangle 3 65 1430 123 160",
                     "setcolor 0",
                     "setgtextrotation 900",
                     "moveto 75 1390",
                     "outgtext 75 1390 900 [80] Y",
                     "setgtextrotation 0"}));
}

TEST_F(TextBlock, TextsAreDrawnInBlackOnWhiteAreas) {
    drawn_block(800, NormalFrame);
    for (const auto& call : backend.calls_of("outgtext")) EXPECT_EQ(call.colour, 0x000000u) << call.text;
    // The first two points lie in the title area and the y label's area. The third, at y 300, is
    // outside the white areas and stays black because nothing clears the canvas here.
    EXPECT_EQ(backend.pixel(100, 80), 0xFFFFFFu);
    EXPECT_EQ(backend.pixel(30, 300), 0xFFFFFFu);
    EXPECT_EQ(backend.pixel(100, 300), 0x000000u);
    EXPECT_EQ(backend.text_rotation(), 0);
}

// Records the graph mode at each menu change.
class ModeWatchingBackend : public test_support::InstalledRecordingBackend {
public:
    // The mode is read at the moment of the call, because after finish_drawing just its last value
    // could be seen. Changes of a menu's text do not pass through here and leave no entry.
    bool modify_menu_flags(int menu, int item, int flags) override {
        modes_at_menu_changes.push_back(graph::window_state.graph_mode.load());
        return InstalledRecordingBackend::modify_menu_flags(menu, item, flags);
    }
    std::vector<std::int32_t> modes_at_menu_changes;
};

TEST_F(TextBlock, FinishDrawingMarksTheGraphDrawnBeforeTheMenusAndGoesOnToTheDialog) {
    graph::window_state.graph_mode.store(graph::Resized);
    state().plot_frame = NormalFrame;
    write_names_file(crlf_lines({"\"from the file\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""}));
    // Calls from here on are recorded by the watcher and not by the fixture's backend, so the
    // dialog's answer has to be queued on the watcher.
    ModeWatchingBackend watcher;
    watcher.answer_dialog({platform::IdCancel});
    graph::finish_drawing();

    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(watcher.modes_at_menu_changes.empty());
    EXPECT_EQ(watcher.modes_at_menu_changes.front(), graph::Drawn);
    Lines menu_changes;
    for (const auto& call : watcher.calls()) {
        if (call.op.starts_with("modifymenu") || call.op == "dlgmodal" || call.op == "outgtext") {
            menu_changes.push_back(call.op == "outgtext" ? "outgtext" : describe(call));
        }
    }
    // The seven outgtext entries are one text block. They stand between the menu changes and the
    // dialog, which is resource 101 closed with Cancel (2).
    EXPECT_EQ(menu_changes, (Lines{"modifymenuflagsqq 1 0 4", "modifymenuflagsqq 3 0 4", "modifymenuflagsqq 3 2 4",
                                   "modifymenuflagsqq 3 3 4", "modifymenuflagsqq 1 1 4", "modifymenuflagsqq 1 2 4",
                                   "modifymenuflagsqq 1 3 4", "modifymenuflagsqq 2 0 4", "modifymenuflagsqq 2 3 1",
                                   "modifymenustringqq 3 1 &Texto", "outgtext", "outgtext", "outgtext", "outgtext",
                                   "outgtext", "outgtext", "outgtext", "dlgmodal 101 2 Korvane - Graph 2D (Legenda)",
                                   "modifymenuflagsqq 1 2 4", "modifymenuflagsqq 1 3 4", "modifymenuflagsqq 2 0 4",
                                   "modifymenuflagsqq 1 1 1"}));
    // The fixture had set this title to T1, so the file was read before the block was drawn.
    EXPECT_EQ(watcher.calls_of("outgtext").front().text, graph_test::padded("from the file", 180));
}

TEST_F(TextBlock, AnUnreadableTextsFileLeavesTheTextsOfTheDrawingBefore) {
    state().plot_frame = NormalFrame;
    make_names_file_unopenable();
    backend.answer_dialog({platform::IdCancel});
    graph::finish_drawing();
    // T1 comes from the fixture's constructor: the failed read neither empties the title nor puts
    // a default in its place.
    EXPECT_EQ(backend.calls_of("outgtext").front().text, graph_test::padded("T1", 180));
}

}  // namespace
