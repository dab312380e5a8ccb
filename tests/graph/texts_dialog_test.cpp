/*
 * The texts dialog is run with a queued answer, and four things are compared: the texts its edit
 * boxes offered, the texts file, the texts in the graph state and the calls made after it closed.
 * A test first writes the texts file or makes it unopenable, in which case defaults are offered.
 * OK writes the file and draws the text block again, while Cancel leaves the file and the drawing
 * alone; menu flags are set after both, by canvas width. Offered texts start with a blank that is
 * dropped again on OK, which explains the different record lengths expected here.
 */
#include "graph/texts_dialog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "graph/graph_state.hpp"
#include "graph/window_state.hpp"
#include "tests/graph/texts_test_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using graph_test::crlf_lines;
using graph_test::describe;
using graph_test::padded;
using platform::cp1252;
using test_support::DialogAnswer;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::pair<int, std::string>>;

// In the order of the records in the file: two titles, two legends, x label, y label, function
// text. Results of run() are indexed in this order, so at(5) is the y label. The drawing order is
// different.
const std::vector<int> TextControls{1000, 1001, 1002, 1005, 1009, 1010, 1011};

// A record of the file that OK writes: the text and its blanks to the kept
// length, between quotes.
std::string edited(std::string_view text, std::size_t length = 111) { return "\"" + padded(text, length) + "\""; }

class TextsDialog : public graph_test::TextsTest {
protected:
    TextsDialog() { state().plot_frame = {150, 650, 480, 120}; }

    // Some records have a blank before the opening quote, one holds a single blank and the last is
    // padded, so reading has to cope with these forms too.
    void write_sample_file() {
        write_names_file(crlf_lines({" \"" + cp1252("Título") + "\"", " \" \"", " \"Legenda\"", "\"A=0.1000E+01\"",
                                     " \"Eixo X (Ux)\"", " \"Eixo Y (Uy)\"", "\"" + padded("f(x)", 100) + "\""}));
    }

    // Runs the dialog once with the answer; answers the texts it offered.
    Lines run(DialogAnswer answer) {
        // Emptied first because the dialog is looked up as the first one shown, and some tests run
        // it twice.
        backend.clear_calls();
        backend.answer_dialog(std::move(answer));
        graph::run_texts_dialog();
        Lines offered;
        const test_support::ShownDialog shown = backend.shown_dialogs().at(0);
        for (const int control : TextControls) offered.push_back(shown.state(control).text);
        return offered;
    }

    // The calls made after the dialog closed.
    Lines calls_after_dialog() const {
        const auto calls = backend.calls();
        Lines after;
        bool closed = false;
        for (const auto& call : calls) {
            // Tested before the flag is set, so the dialog's own call is left out.
            if (closed) after.push_back(describe(call));
            closed = closed || call.op == "dlgmodal";
        }
        return after;
    }

    // The drawing that follows OK is filtered out, which lets OK and Cancel be held to the same
    // list.
    Lines menu_changes_after_dialog() const {
        Lines changes;
        for (const std::string& call : calls_after_dialog()) {
            if (call.starts_with("modifymenuflagsqq")) changes.push_back(call);
        }
        return changes;
    }
};

TEST_F(TextsDialog, IsResource101WithItsEditBoxes) {
    write_sample_file();
    run({platform::IdCancel});
    const test_support::ShownDialog shown = backend.shown_dialogs().at(0);
    EXPECT_EQ(shown.resource_id, 101);
    EXPECT_EQ(shown.caption, "Korvane - Graph 2D (Legenda)");
    std::vector<int> edit_boxes;
    for (const auto& control : shown.controls) {
        if (control.kind == platform::ControlKind::EditBox) edit_boxes.push_back(control.id);
    }
    EXPECT_EQ(edit_boxes, TextControls);
    EXPECT_EQ(shown.controls.at(0).text, cp1252("Informações gerais"));
}

TEST_F(TextsDialog, OffersEachTextAfterOneBlank) {
    write_sample_file();
    EXPECT_EQ(run({platform::IdCancel}), (Lines{" " + cp1252("Título"), "", " Legenda", " A=0.1000E+01",
                                                " Eixo X (Ux)", " Eixo Y (Uy)", " f(x)"}));
}

TEST_F(TextsDialog, OkKeepsTextsAsOfferedAsTypedAndEmptied) {
    write_sample_file();
    run({platform::IdOk, {{1001, "Typed"}, {1002, ""}, {1011, "   g(x)"}}});
    // Three cases meet here. "Typed" has no leading blank and keeps 112 characters; the emptied
    // box is all blanks, so one is dropped and 111 remain; "   g(x)" loses one of its three blanks
    // and is padded to 99. Untouched texts lose the blank they were offered with.
    EXPECT_EQ(names_file(), crlf_lines({edited(cp1252("Título")), edited("Typed", 112), edited(""),
                                        edited("A=0.1000E+01"), edited("Eixo X (Ux)"), edited("Eixo Y (Uy)"),
                                        edited("  g(x)", 99)}));
    EXPECT_EQ(texts().title_1, cp1252("Título"));
    EXPECT_EQ(texts().title_2, "Typed");
    EXPECT_EQ(texts().legend_1, "");
    EXPECT_EQ(texts().function_text, "  g(x)");

    // Offered again and confirmed unchanged, the texts stay; the typed one now
    // comes back as offered, after its blank.
    EXPECT_EQ(run({platform::IdOk}).at(1), " Typed");
    EXPECT_EQ(names_file(), crlf_lines({edited(cp1252("Título")), edited("Typed"), edited(""),
                                        edited("A=0.1000E+01"), edited("Eixo X (Ux)"), edited("Eixo Y (Uy)"),
                                        edited("  g(x)", 99)}));
}

TEST_F(TextsDialog, OkKeeps112CharactersAnd100OfTheFunctionText) {
    write_names_file(crlf_lines({"\"\"", "\"" + std::string(112, 'b') + "\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                 "\"" + std::string(100, 'c') + "\""}));
    run({platform::IdOk, {{1000, std::string(150, 'a')}, {1010, std::string(111, 'y')}}});
    // The 112 b's are offered after a blank and cut to 112, so 111 b's remain once the blank is
    // dropped; the 100 c's become 99 likewise. Typed text has no blank to lose: 150 a's are cut to
    // 112, and 111 y's gain one blank of padding.
    EXPECT_EQ(names_file(), crlf_lines({edited(std::string(112, 'a'), 112), edited(std::string(111, 'b')), edited(""),
                                        edited(""), edited(""), edited(std::string(111, 'y'), 112),
                                        edited(std::string(99, 'c'), 99)}));
    // The y label in the graph state holds 80 characters, fewer than its record in the file.
    EXPECT_EQ(texts().y_label.view(), std::string(80, 'y'));

    run({platform::IdOk, {{1011, std::string(120, 'd')}}});
    EXPECT_EQ(texts().function_text, std::string(100, 'd'));
}

TEST_F(TextsDialog, OkDrawsTheTextBlockAgainFromTheFile) {
    write_sample_file();
    run({platform::IdOk, {{1000, "New title"}}});
    const auto drawn = backend.calls_of("outgtext");
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn.front().text, padded("New title", 180));
}

TEST_F(TextsDialog, CancelWritesAndDrawsNothing) {
    write_sample_file();
    const std::string before = names_file();
    // The answer carries an edit along with Cancel, to show that what was typed is dropped.
    run({platform::IdCancel, {{1000, "Not kept"}}});
    EXPECT_EQ(names_file(), before);
    EXPECT_EQ(texts().title_1, cp1252("Título"));
    EXPECT_EQ(calls_after_dialog(), (Lines{"modifymenuflagsqq 1 2 4", "modifymenuflagsqq 1 3 4",
                                           "modifymenuflagsqq 2 0 4", "modifymenuflagsqq 1 1 1"}));
}

struct MenuCase {
    int width;
    int answer;
    Lines menu_changes;

    // GoogleTest finds this function by argument lookup and uses it to name the case in its
    // messages.
    friend void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.width << " answer " << c.answer; }
};

// The base fixture is already a GoogleTest class, so just the parameter interface is added, which
// supplies GetParam().
class TextsDialogMenus : public TextsDialog, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(TextsDialogMenus, FollowTheCanvasWidth) {
    write_sample_file();
    set_canvas(GetParam().width, 600);
    run({GetParam().answer});
    EXPECT_EQ(menu_changes_after_dialog(), GetParam().menu_changes);
}

const Lines NormalCanvasMenus{"modifymenuflagsqq 1 2 4", "modifymenuflagsqq 1 3 4", "modifymenuflagsqq 2 0 4",
                              "modifymenuflagsqq 1 1 1"};
// Same menu items in the same order as on the normal canvas, with the flags 1 and 4 exchanged.
const Lines SuperzoomCanvasMenus{"modifymenuflagsqq 1 2 1", "modifymenuflagsqq 1 3 1", "modifymenuflagsqq 2 0 1",
                                 "modifymenuflagsqq 1 1 4"};

// Width 1001 is expected to give the normal menus, so being larger than 800 is not enough to
// change them.
INSTANTIATE_TEST_SUITE_P(Cases, TextsDialogMenus,
                         ::testing::Values(MenuCase{800, platform::IdOk, NormalCanvasMenus},
                                           MenuCase{800, platform::IdCancel, NormalCanvasMenus},
                                           MenuCase{1001, platform::IdOk, NormalCanvasMenus},
                                           MenuCase{2401, platform::IdOk, SuperzoomCanvasMenus},
                                           MenuCase{2401, platform::IdCancel, SuperzoomCanvasMenus}));

TEST_F(TextsDialog, AtSuperzoomTheWaitTextIsClearedFirst) {
    write_sample_file();
    set_canvas(2401, 1801);
    run({platform::IdCancel});
    const Lines calls = describe(backend.calls());
    // Keeps begin() + 2 below inside the vector, and leaves room for the dialog after the two
    // clearing calls.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 2), (Lines{"setcolorrgb 16777215", "rectangle 3 0 0 600 110"}));

    set_canvas(800, 600);
    // Cancelled on purpose: OK would draw the text block, whose own rectangles would be counted.
    run({platform::IdCancel});
    EXPECT_EQ(backend.count("rectangle"), 0u);
}

TEST_F(TextsDialog, GoesBackToTheStartDirectory) {
    write_sample_file();
    fs::create_directory("elsewhere");
    // The run starts outside the start directory, so ending in it shows that the dialog's code
    // went back there.
    fs::current_path("elsewhere");
    run({platform::IdCancel});
    EXPECT_EQ(fs::current_path(), directory.path());
}

const Lines DefaultsOffered{" " + cp1252("Título"), "", " Legenda", "", " Eixo X (Ux)", " Eixo Y (Uy)", ""};

TEST_F(TextsDialog, AnUnreadableFileOffersTheDefaults) {
    // A value that differs from the default, to show that the defaults replace the texts in memory
    // and not just those in the boxes.
    texts().legend_2.assign("before");
    make_names_file_unopenable();
    EXPECT_EQ(run({platform::IdCancel}), DefaultsOffered);
    EXPECT_EQ(texts().legend_2, "");
}

TEST_F(TextsDialog, AShortFileOffersTheDefaultsForEveryText) {
    // Three of the seven records are there, and even those three are not offered.
    write_names_file(crlf_lines({"\"one\"", "\"two\"", "\"three\""}));
    EXPECT_EQ(run({platform::IdCancel}), DefaultsOffered);
}

TEST_F(TextsDialog, TheDefaultYLabelOfAHistogramIsFrequencia) {
    // The word is found although a blank stands before it.
    state().description_copy.assign(" Histogram of the ages");
    make_names_file_unopenable();
    EXPECT_EQ(run({platform::IdCancel}).at(5), " " + cp1252("Frequência"));
}

TEST_F(TextsDialog, ConfirmedTextsOutliveAnUnwritableFile) {
    make_names_file_unopenable();
    run({platform::IdOk, {{1000, "Mine"}}});
    EXPECT_EQ(backend.calls_of("outgtext").front().text, padded("Mine", 180));

    // The texts file still cannot be opened, so this text comes from memory, and it wins over the
    // default title.
    EXPECT_EQ(run({platform::IdCancel}).front(), " Mine");
    EXPECT_EQ(texts().title_1, "Mine");
}

TEST_F(TextsDialog, ATypedQuoteIsKeptAndSoAreTheTextsAfterIt) {
    write_sample_file();
    const std::string typed = cp1252("Diâmetro 5\"");
    run({platform::IdOk, {{1000, typed}}});
    // A quote inside the text is doubled. The typed text has 11 characters, padded with 101 blanks
    // to 112; the second quote, the two enclosing quotes and CR LF make 117 bytes.
    EXPECT_EQ(names_file().substr(0, 117), "\"" + cp1252("Diâmetro 5\"\"") + std::string(101, ' ') + "\"\r\n");
    // The doubled quote does not end the record early, so the six texts after it are still read
    // from their own records.
    EXPECT_EQ(run({platform::IdCancel}), (Lines{" " + typed, "", " Legenda", " A=0.1000E+01", " Eixo X (Ux)",
                                                " Eixo Y (Uy)", " f(x)"}));
}

}  // namespace
