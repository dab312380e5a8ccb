#include "graph/options_dialogs.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "curves/fit_directory_files.hpp"
#include "graph/dialog_templates.hpp"
#include "graph/graph_state.hpp"
#include "graph/menu_positions.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/window/dialogs.hpp"
#include "platform/window/menus.hpp"

namespace graph {

namespace {

using platform::Dialog;
using platform::OpenMode;
using platform::StatusOk;
using platform::TextFile;

// After a cancelled options dialog nothing is drawn: only the dialog can be
// asked again.
constexpr std::array<MenuState, 7> CancelledMenuStates{{
    {FileMenu, WholeMenu, platform::MenuEnabled},
    {FileMenu, PrintSuperzoomItem, platform::MenuGrayed},
    {FileMenu, PrintScreenItem, platform::MenuGrayed},
    {FileMenu, SaveItem, platform::MenuGrayed},
    {GraphMenu, WholeMenu, platform::MenuEnabled},
    {GraphMenu, ZoomItem, platform::MenuGrayed},
    {GraphMenu, SuperzoomItem, platform::MenuGrayed},
}};

bool cancelled(Dialog& dialog) {
    if (platform::dlgmodal(dialog) != platform::IdCancel) return false;
    set_menu_states(CancelledMenuStates);
    return true;
}

bool is_checked(Dialog& dialog, int control_id) {
    bool checked = false;
    platform::dlggetlog(dialog, control_id, checked);
    return checked;
}

// A checked box sets its flag; an unchecked one leaves it.
void set_when_checked(Dialog& dialog, int control_id, std::int32_t& flag) {
    if (is_checked(dialog, control_id)) flag = 1;
}

bool ask_fit_options() {
    constexpr std::array<int, 5> Boxes{ErrorBarsBox, BandsBox, FitGridBox, ExtrapolateBox, FitColoursBox};
    Dialog dialog;
    platform::dlginit(fit_options_dialog(), dialog);
    for (int box : Boxes) platform::dlgsetlog(dialog, box, false);
    if (cancelled(dialog)) return false;

    GraphOptions& options = graph_state().graph_options;
    set_when_checked(dialog, ErrorBarsBox, options.show_error_bars);
    set_when_checked(dialog, BandsBox, options.show_upper_band);
    set_when_checked(dialog, BandsBox, options.show_lower_band);
    set_when_checked(dialog, FitGridBox, options.show_grid);
    set_when_checked(dialog, ExtrapolateBox, options.extrapolate);
    set_when_checked(dialog, FitColoursBox, options.fit_line_colours);
    platform::dlguninit(dialog);
    return true;
}

// "iteste.npa": the two codes of its first line, then its description line.
// A read that fails leaves what it would have set.
void read_formula_file(GraphState& state) {
    TextFile file;
    file.open(curves::FormulaFileName, OpenMode::CreateIfMissing);
    file.try_read_list({&state.formula_code, &state.band_range_code});
    file.try_read_record(state.title_line.span());
    file.try_close();
}

// A band of the tool graph is drawn when its file exists and its first
// record reads as two numbers.
void test_band_presence(std::string_view file_name, std::int32_t& show_band) {
    TextFile file;
    if (file.try_open(file_name, OpenMode::MustExist) != StatusOk) return;
    float x = 0.0f;
    float y = 0.0f;
    if (file.try_read_list({&x, &y}) != StatusOk) return;
    file.try_close();
    show_band = 1;
}

bool ask_tool_options() {
    GraphState& state = graph_state();
    read_formula_file(state);
    // A histogram has no grid: its box is shown disabled and its value
    // discarded.
    const bool histogram = is_histogram(state.title_line.view());
    Dialog dialog;
    platform::dlginit(tool_options_dialog(), dialog);
    if (histogram) {
        platform::dlgsetlog(dialog, ToolGridBox, false, platform::DialogProperty::Enable);
    } else {
        platform::dlgsetlog(dialog, ToolGridBox, false);
    }
    platform::dlgsetlog(dialog, ToolColoursBox, false);
    if (cancelled(dialog)) return false;

    GraphOptions& options = state.graph_options;
    if (is_checked(dialog, ToolGridBox) && !histogram) options.show_grid = 1;
    set_when_checked(dialog, ToolColoursBox, options.tool_line_colours);
    test_band_presence(curves::UpperBandFileName, options.show_upper_band);
    test_band_presence(curves::LowerBandFileName, options.show_lower_band);
    platform::dlgexit(dialog);
    return true;
}

}  // namespace

bool ask_graph_options(GraphKind kind) { return kind == GraphKind::FitGraph ? ask_fit_options() : ask_tool_options(); }

}  // namespace graph
