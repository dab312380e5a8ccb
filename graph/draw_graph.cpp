/*
 * Runs one pass of the graph window, chosen by the graph mode. A graph already drawn only gets the
 * texts dialog. A resized canvas is drawn again from the options and data still held in the graph
 * state, while the other modes first ask for options, rebuild the curve and load the data. Both
 * drawing paths then share the steps from the plot frame to the finish.
 */
#include "graph/draw_graph.hpp"

#include <string_view>

#include "graph/axes_and_grid.hpp"
#include "graph/axis_scaling.hpp"
#include "graph/curve_rebuild.hpp"
#include "graph/curves_and_bands.hpp"
#include "graph/extrapolation_range_check.hpp"
#include "graph/graph_kind.hpp"
#include "graph/graph_state.hpp"
#include "graph/graph_texts.hpp"
#include "graph/menu_positions.hpp"
#include "graph/options_dialogs.hpp"
#include "graph/plot_data_loading.hpp"
#include "graph/points.hpp"
#include "graph/text_block.hpp"
#include "graph/texts_dialog.hpp"
#include "graph/wait_text.hpp"
#include "graph/window_state.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"

namespace graph {

namespace {

constexpr platform::RgbColor White = 0xFFFFFF;

// The zoom items offer the way that the canvas can still go.
void label_zoom_items(int width) {
    const ZoomLevel level = zoom_level(width);
    // At superzoom both items read "menos", at the normal level both read "mais"; in between,
    // superzoom reads "mais" and zoom "menos".
    const std::string_view superzoom_label =
        level == ZoomLevel::Superzoom ? "&Superzoom menos ( - )" : "&Superzoom mais ( + )";
    const std::string_view zoom_label = level == ZoomLevel::Normal ? "&Zoom mais ( + )" : "&Zoom menos ( - )";
    platform::modifymenustringqq(GraphMenu, SuperzoomItem, superzoom_label);
    platform::modifymenustringqq(GraphMenu, ZoomItem, zoom_label);
}

// Everything the first drawing asks and reads before it draws: false when
// the user cancelled the options dialog.
bool prepare_first_drawing() {
    read_points_file();
    const GraphKind kind = graph_kind(graph_state().plot_data.point_count);
    if (!ask_graph_options(kind)) return false;
    prepare_texts();
    rebuild_curve(kind);
    check_extrapolation_range();
    // Set before the clearing, which fills the canvas with the current background colour.
    platform::setbkcolorrgb(White);
    platform::clearscreen(0);
    load_plot_data();
    return true;
}

}  // namespace

void draw_graph() {
    platform::remappalettergb(27, 0x707070);
    platform::remappalettergb(25, 0x505050);
    const std::int32_t mode = window_state.graph_mode.load();
    if (mode == Drawn) {
        run_texts_dialog();
        return;
    }
    // The options dialogs set a flag for a checked box and leave it alone otherwise, so without
    // this reset an earlier choice would stay on.
    if (mode != Resized) graph_state().graph_options = GraphOptions{};

    const int width = window_state.canvas_config.width;
    if (zoom_level(width) == ZoomLevel::Superzoom) draw_wait_text(platform::cp1252("Aguarde. Construindo o gráfico!"));
    label_zoom_items(width);
    if (mode != Resized && !prepare_first_drawing()) return;

    compute_plot_frame();
    draw_axes_and_grid();
    draw_points();
    draw_curves_and_bands();
    finish_drawing();
}

}  // namespace graph
