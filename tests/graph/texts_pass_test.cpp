// Three calls of the graph window on one fit, as a run makes them: the first
// drawing, a superzoom redraw and the texts dialog on the drawn graph.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "graph/draw_graph.hpp"
#include "graph/window_state.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "tests/graph/texts_test_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using graph_test::crlf_lines;
using graph_test::describe;
using graph_test::padded;
using platform::cp1252;
using Lines = std::vector<std::string>;

class TextsPass : public graph_test::TextsTest {
protected:
    // The fit's files are copied first, and the canvas configuration is applied before draw_graph
    // is called.
    TextsPass() {
        test_support::copy_fixture("graph_texts_fit");
        platform::setwindowconfig(graph::window_state.canvas_config);
    }

    // The steps of a pass as the record shows them: the dialogs, the
    // canvas clear, the menu changes and each text drawn.
    Lines pass_steps() const {
        Lines steps;
        for (const auto& call : backend.calls()) {
            if (call.op == "dlgmodal") {
                // The two numbers are the dialog's resource and the answer that closed it, so
                // "dialog 102 1" is resource 102 left with OK.
                steps.push_back("dialog " + std::to_string(call.numbers[0]) + " " + std::to_string(call.numbers[1]));
            } else if (call.op == "clearscreen" || call.op.starts_with("modifymenu")) {
                // The call is kept whole, with its numbers, so a wrong flag or menu item shows up
                // in the comparison.
                steps.push_back(describe(call));
            } else if (call.op == "outgtext" && call.text.size() >= 80) {
                // The length tells the text block from other texts: its shortest text, the y
                // label, is drawn with 80 characters, while the wait text is shorter and is left
                // out. Trimming hides the padding, so a blank text becomes "text " and nothing
                // more.
                steps.push_back("text " + std::string(platform::trim_string(call.text)));
            }
        }
        return steps;
    }

    // Directory iteration has no fixed order; the set sorts the names so that they can be
    // compared.
    static std::set<std::string> files_left() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::current_path())) names.insert(entry.path().filename());
        return names;
    }

    void superzoom() {
        set_canvas(2401, 1801);
        platform::setwindowconfig(graph::window_state.canvas_config);
        // Without this the mode would still be Drawn from the first call, and draw_graph would go
        // straight to the texts dialog.
        graph::window_state.graph_mode.store(graph::Resized);
    }
};

// These ten changes come between a drawing and its texts. A call on the graph already drawn makes
// none of them.
const Lines DrawnMenus{"modifymenuflagsqq 1 0 4", "modifymenuflagsqq 3 0 4", "modifymenuflagsqq 3 2 4",
                       "modifymenuflagsqq 3 3 4", "modifymenuflagsqq 1 1 4", "modifymenuflagsqq 1 2 4",
                       "modifymenuflagsqq 1 3 4", "modifymenuflagsqq 2 0 4", "modifymenuflagsqq 2 3 1",
                       "modifymenustringqq 3 1 &Texto"};

Lines concatenated(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(TextsPass, FirstDrawingSuperzoomAndTextsDialog) {
    const std::string caption = "A=0.1020E+01;  B=-.1950E+01;  C=0.4800E+00";
    const std::string function = "text FUNCAO: A*EXP(B*X) + C*X1**2";
    // Listed as drawn, not as filed: the function text comes third here but is the last record of
    // the file.
    const Lines default_texts{"text " + cp1252("Título"), "text ", function, "text Eixo X (Ux)", "text Legenda",
                              "text " + caption, "text Eixo Y (Uy)"};
    const Lines edited_texts{"text Ajuste de teste", "text ", function, "text Eixo X (Ux)", "text Legenda",
                             "text " + caption, "text Eixo Y (Uy)"};

    // The first drawing: options, rebuild, drawing, texts; the title edited.
    backend.answer_dialog({platform::IdOk, {}, {}, 102});
    backend.answer_dialog({platform::IdOk, {{1000, "Ajuste de teste"}}, {}, 101});
    graph::draw_graph();
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
    // The text block appears twice: with the default title before the dialog, and with the typed
    // one after OK.
    EXPECT_EQ(pass_steps(),
              concatenated({{"modifymenustringqq 3 3 &Superzoom mais ( + )", "modifymenustringqq 3 2 &Zoom mais ( + )",
                             "dialog 102 1", "clearscreen 0"},
                            DrawnMenus,
                            default_texts,
                            {"dialog 101 1", "modifymenuflagsqq 1 2 4", "modifymenuflagsqq 1 3 4",
                             "modifymenuflagsqq 2 0 4", "modifymenuflagsqq 1 1 1"},
                            edited_texts}));

    // The superzoom redraw asks nothing and draws the edited texts.
    superzoom();
    backend.clear_calls();
    backend.answer_dialog({platform::IdCancel, {}, {}, 101});
    graph::draw_graph();
    // The wait text comes before the block, so it is checked here; pass_steps leaves it out.
    EXPECT_EQ(backend.calls_of("outgtext").front().text, cp1252("Aguarde. Construindo o gráfico!"));
    // There is no options dialog and no clearscreen. Cancel also means no second text block, and
    // the four closing flags are those of the superzoom canvas.
    EXPECT_EQ(pass_steps(),
              concatenated({{"modifymenustringqq 3 3 &Superzoom menos ( - )",
                             "modifymenustringqq 3 2 &Zoom menos ( - )"},
                            DrawnMenus,
                            edited_texts,
                            {"dialog 101 2", "modifymenuflagsqq 1 2 1", "modifymenuflagsqq 1 3 1",
                             "modifymenuflagsqq 2 0 1", "modifymenuflagsqq 1 1 4"}}));
    // The title typed in the first call was kept and is offered after its blank.
    EXPECT_EQ(backend.shown_dialogs().at(0).state(1000).text, " Ajuste de teste");

    // On the drawn graph a call is the texts dialog only.
    backend.clear_calls();
    // Control 1002 is the first legend; emptied, it is drawn as blanks in the fifth place of the
    // block.
    backend.answer_dialog({platform::IdOk, {{1002, ""}}, {}, 101});
    graph::draw_graph();
    EXPECT_EQ(pass_steps(), concatenated({{"dialog 101 1", "modifymenuflagsqq 1 2 1", "modifymenuflagsqq 1 3 1",
                                           "modifymenuflagsqq 2 0 1", "modifymenuflagsqq 1 1 4"},
                                          {"text Ajuste de teste", "text ", function, "text Eixo X (Ux)",
                                           "text ", "text " + caption, "text Eixo Y (Uy)"}}));

    // The tick values file "maxmin" is not in the list: reading the labels removes it.
    EXPECT_EQ(files_left(), (std::set<std::string>{"DADOS.DAD", "GRAF2INF.DAT", "GRAF2SUP.DAT", "GRAFIC1.DAT",
                                                   "GRAFIC3.DAT", "NOMES", "Predict_inf.dat", "Predict_sup.dat",
                                                   "SOAIS.DAD", "iteste.npa", "results.txt"}));
    // The title was typed in the first call but confirmed as offered in the last, so its record
    // has 111 characters and not 112.
    EXPECT_EQ(names_file(), crlf_lines({"\"" + padded("Ajuste de teste", 111) + "\"", "\"" + padded("", 111) + "\"",
                                        "\"" + padded("", 111) + "\"", "\"" + padded(caption, 111) + "\"",
                                        "\"" + padded("Eixo X (Ux)", 111) + "\"",
                                        "\"" + padded("Eixo Y (Uy)", 111) + "\"",
                                        "\"" + padded("FUNCAO: A*EXP(B*X) + C*X1**2", 99) + "\""}));
}

}  // namespace
