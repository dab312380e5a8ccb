#include "graph/text_block.hpp"

#include <array>
#include <cstdint>

#include "graph/font_chain.hpp"
#include "graph/graph_state.hpp"
#include "graph/graph_texts.hpp"
#include "graph/menu_positions.hpp"
#include "graph/texts_dialog.hpp"
#include "graph/window_state.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"

namespace graph {

namespace {

constexpr int NormalWidth = 800;
constexpr platform::RgbColor White = 0xFFFFFF;
constexpr std::int32_t Upward = 900;

// A font height of the 800-pixel canvas, of the other canvases, and the one
// that the superzoom canvas selects after the latter.
struct FontHeights {
    int normal;
    int other;
    int superzoom;
};

constexpr FontHeights TitleHeights{18, 21, 46};
constexpr FontHeights FunctionHeights{17, 19, 40};
constexpr FontHeights LegendHeights{16, 18, 40};

// Where the texts and their cleared areas lie, as distances from the edges
// of the plot frame.
struct TextBlockLayout {
    int right_margin;  // right end of every cleared area beyond the frame's right edge
    int title_area_top;
    int title_area_bottom;
    int title_1_rise;
    int title_2_rise;
    int function_area_left;
    int function_area_top;
    int function_rise;
    int x_label_drop;
    int x_label_area_bottom;
    int legend_1_drop;
    int legend_2_drop;
    int y_label_area_left;
    int y_label_area_right;
    int y_label_left;
};

constexpr TextBlockLayout SuperzoomLayout{240, 155, 20, 153, 105, 35, 52, 50, 80, 235, 138, 175, 335, 277, 325};
// Every width but 2401.
constexpr TextBlockLayout OtherLayout{110, 70, 11, 65, 46, 45, 22, 20, 30, 89, 52, 69, 125, 100, 120};

// Everything but pausing can be used on a drawn graph.
constexpr std::array<MenuState, 9> DrawnMenuStates{{
    {FileMenu, WholeMenu, platform::MenuEnabled},
    {GraphMenu, WholeMenu, platform::MenuEnabled},
    {GraphMenu, ZoomItem, platform::MenuEnabled},
    {GraphMenu, SuperzoomItem, platform::MenuEnabled},
    {FileMenu, PrintSuperzoomItem, platform::MenuEnabled},
    {FileMenu, PrintScreenItem, platform::MenuEnabled},
    {FileMenu, SaveItem, platform::MenuEnabled},
    {EditMenu, WholeMenu, platform::MenuEnabled},
    {EditMenu, PauseItem, platform::MenuGrayed},
}};

void select_block_font(int width, const FontHeights& heights) {
    if (width == NormalWidth) {
        select_font(heights.normal);
        return;
    }
    select_font(heights.other);
    if (zoom_level(width) == ZoomLevel::Superzoom) select_font(heights.superzoom);
}

void clear_area(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    platform::setcolorrgb(White);
    platform::rectangle(platform::GfillInterior, platform::pixel16(x1), platform::pixel16(y1), platform::pixel16(x2),
                        platform::pixel16(y2));
    platform::setcolor(0);
}

// The whole field, trailing blanks included.
void draw_text(std::int32_t x, std::int32_t y, std::string_view text) {
    platform::moveto(platform::pixel16(x), platform::pixel16(y));
    platform::outgtext(text);
}

}  // namespace

void finish_drawing() {
    // Marked drawn before any menu comes back, so that a menu command chosen
    // at once finds the graph drawn.
    window_state.graph_mode.store(Drawn);
    set_menu_states(DrawnMenuStates);
    platform::modifymenustringqq(GraphMenu, Graph2DItem, "&Texto");
    read_names_file();
    draw_text_block();
    run_texts_dialog();
}

void draw_text_block() {
    const GraphTexts& texts = graph_state().graph_texts;
    const PlotFrame& frame = graph_state().plot_frame;
    const int width = window_state.canvas_config.width;
    const TextBlockLayout& at = zoom_level(width) == ZoomLevel::Superzoom ? SuperzoomLayout : OtherLayout;
    const std::int32_t left = frame.left;
    const std::int32_t right = frame.right + at.right_margin;
    const std::int32_t top = frame.top;
    const std::int32_t bottom = frame.bottom;

    select_block_font(width, TitleHeights);
    clear_area(left - 90, top - at.title_area_top, right, top - at.title_area_bottom);
    draw_text(left - 80, top - at.title_1_rise, texts.title_1.view());
    draw_text(left - 80, top - at.title_2_rise, texts.title_2.view());

    select_block_font(width, FunctionHeights);
    clear_area(left + at.function_area_left, top - at.function_area_top, right, top - 2);
    draw_text(left + 50, top - at.function_rise, texts.function_text.view());

    clear_area(left - 90, bottom + at.x_label_drop, right, bottom + at.x_label_area_bottom);
    draw_text(left + 130, bottom + at.x_label_drop, texts.x_label.view());

    // The legend lines lie inside the area cleared for the x label.
    select_block_font(width, LegendHeights);
    draw_text(left - 20, bottom + at.legend_1_drop, texts.legend_1.view());
    draw_text(left - 20, bottom + at.legend_2_drop, texts.legend_2.view());

    clear_area(left - at.y_label_area_left, bottom - 70, left - at.y_label_area_right, top - 140);
    platform::setgtextrotation(Upward);
    draw_text(left - at.y_label_left, bottom - 110, texts.y_label.view());
    platform::setgtextrotation(0);
}

}  // namespace graph
