/*
 * Checks the menu commands that change the canvas size, ask for a graph or print. The size tables
 * are tested first as plain functions of the width. The commands then run against a recording
 * backend, and the tests compare the calls it received and the shared graph::window_state. The
 * zoom and graph commands leave a redraw request there for the main loop instead of opening the
 * texts dialog themselves; the print commands leave none.
 */
#include "shell/menu_commands.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/window_state.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/menus.hpp"
#include "shell/canvas_setup.hpp"
#include "tests/support/fresh_run_state.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

using shell::CanvasSize;
using test_support::RecordingBackendTest;

// One row of the table: a current width and the canvas that each of the two commands goes to from
// there.
struct ZoomCase {
    std::int16_t width;
    CanvasSize zoomed;
    CanvasSize superzoomed;
};

class ZoomTable : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomTable, GivesTheNextCanvasFromTheWidthAlone) {
    const ZoomCase& c = GetParam();
    EXPECT_EQ(shell::zoomed_canvas(c.width), c.zoomed);
    EXPECT_EQ(shell::superzoomed_canvas(c.width), c.superzoomed);
}

// Zoom is no steady climb: 800 goes up to 1001, but 801 and 1001 both fall back to 800. Superzoom
// switches between 2401 and 800. Widths outside the known steps, such as 720 and 1024, go to 800
// by 600 with either command.
INSTANTIATE_TEST_SUITE_P(Widths, ZoomTable,
                         ::testing::Values(ZoomCase{640, {801, 600}, {2401, 1801}},
                                           ZoomCase{800, {1001, 750}, {2401, 1801}},
                                           ZoomCase{801, {800, 600}, {2401, 1801}},
                                           ZoomCase{1001, {800, 600}, {2401, 1801}},
                                           ZoomCase{2401, {800, 600}, {800, 600}},
                                           ZoomCase{720, {800, 600}, {800, 600}},
                                           ZoomCase{1024, {800, 600}, {800, 600}}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) {
                             // The widths differ from row to row, which keeps the test names
                             // unique, as in Width640.
                             return "Width" + std::to_string(info.param.width);
                         });

class MenuCommands : public RecordingBackendTest {
protected:
    // The canvas as start-up left it at the platform's width.
    void start_at(std::int16_t width, std::int16_t height) {
        shell::configure_canvas(width, height);
        // Both values differ from what a zoom leaves behind, Resized and 1, so a test can tell
        // that the command set them.
        graph::window_state.graph_mode = graph::Drawn;
        graph::window_state.redraw_request = 0;
        // Setting up the canvas makes backend calls of its own; without this they would stand in
        // front of the command's calls.
        backend.clear_calls();
    }

    // Read from the backend's window, so it shows the size that was really set and not what the
    // program has noted.
    CanvasSize surface() const { return {backend.window_config().width, backend.window_config().height}; }

    test_support::FreshRunState run_state;
    std::int32_t checked = 0;
};

// Each command starts from the width that the one before it left: 640, 801, 800, 1001, 2401, 800.
// Starting at 640 thus leads once through 801, and later zooms go between 800 and 1001.
TEST_F(MenuCommands, ZoomFrom640GoesTo801ThenBackTo800) {
    start_at(640, 480);
    shell::menu_zoom(checked);
    EXPECT_EQ(surface(), (CanvasSize{801, 600}));
    shell::menu_zoom(checked);
    EXPECT_EQ(surface(), (CanvasSize{800, 600}));
    shell::menu_zoom(checked);
    EXPECT_EQ(surface(), (CanvasSize{1001, 750}));
    shell::menu_superzoom(checked);
    EXPECT_EQ(surface(), (CanvasSize{2401, 1801}));
    shell::menu_superzoom(checked);
    EXPECT_EQ(surface(), (CanvasSize{800, 600}));
}

TEST_F(MenuCommands, ZoomGraysTheMenusClearsTheCanvasAndAsksForARedraw) {
    start_at(800, 600);
    shell::menu_superzoom(checked);

    std::vector<std::string> order;
    for (const auto& call : backend.calls()) order.push_back(call.op);
    // The whole list is compared, so an extra call fails too. The resize must come before the
    // clearing, which has to cover the new surface.
    EXPECT_EQ(order, (std::vector<std::string>{"modifymenuflagsqq", "modifymenuflagsqq", "modifymenuflagsqq",
                                               "setwindowconfig", "setbkcolorrgb", "clearscreen"}));
    const auto grays = backend.calls_of("modifymenuflagsqq");
    // The first number is the menu, 1 to 3: all three are grayed before the canvas changes.
    EXPECT_EQ(grays[0].numbers, (std::vector<long>{1, 0, 1}));
    EXPECT_EQ(grays[1].numbers, (std::vector<long>{2, 0, 1}));
    EXPECT_EQ(grays[2].numbers, (std::vector<long>{3, 0, 1}));
    const auto configuration = backend.calls_of("setwindowconfig").front();
    EXPECT_EQ(configuration.numbers, (std::vector<long>{2401, 1801, -1, -1, -1, -1}));
    EXPECT_EQ(configuration.text, "PLOT");
    EXPECT_EQ(backend.calls_of("setbkcolorrgb").front().numbers, std::vector<long>{0xFFFFFF});
    // All 4324201 pixels of the enlarged surface are white, not just the 800 by 600 part that was
    // there before.
    EXPECT_EQ(backend.count_pixels(0xFFFFFF), 2401u * 1801u);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Resized);
    EXPECT_EQ(graph::window_state.redraw_request.load(), 1);
}

TEST_F(MenuCommands, Graph2DOnlyAsksForAPass) {
    start_at(800, 600);
    shell::menu_graph_2d(checked);
    EXPECT_EQ(graph::window_state.redraw_request.load(), 1);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
    // No backend call at all: the menus stay as they are and the drawing is left to whoever serves
    // the request.
    EXPECT_TRUE(backend.calls().empty());
}

struct PrintCase {
    std::string name;
    void (*command)(std::int32_t&);
    std::string message_utf8;
};

// RecordingBackendTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PrintCommands : public RecordingBackendTest, public ::testing::WithParamInterface<PrintCase> {
protected:
    test_support::FreshRunState run_state;
};

TEST_P(PrintCommands, ShowTheirMessageThenPrint) {
    std::int32_t checked = 0;
    // A width set by hand, so that the check at the end can show that printing leaves it alone,
    // for the superzoom command as well.
    graph::window_state.canvas_config.width = 1001;
    GetParam().command(checked);

    const auto calls = backend.calls();
    // ASSERT, because the lines below index both calls.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "messageboxqq");
    EXPECT_EQ(calls[0].text, platform::cp1252(GetParam().message_utf8));
    EXPECT_EQ(calls[0].detail, platform::cp1252("Atenção"));
    EXPECT_EQ(calls[0].numbers, std::vector<long>{48});
    EXPECT_EQ(calls[1].op, "clickmenuqq");
    // Printing is handed to the window layer as a click on its own print item, and comes after the
    // message box.
    EXPECT_EQ(calls[1].numbers, std::vector<long>{static_cast<long>(platform::winprint)});
    EXPECT_EQ(graph::window_state.canvas_config.width, 1001);
    EXPECT_EQ(graph::window_state.redraw_request.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Both, PrintCommands,
    ::testing::Values(PrintCase{"Superzoom", shell::menu_print_superzoom,
                                "O processo de impressão é lento. Por favor: clique OK e aguarde."},
                      PrintCase{"Screen", shell::menu_print_screen,
                                "Esta impressão é um esboço. Uma impressão com qualidade é obtida no item "
                                "\"Imprimir gráfico (superzoom)...\""}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

}  // namespace
