#include "shell/menu_commands.hpp"

#include <string>

#include "graph/window_state.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/menus.hpp"
#include "shell/canvas_setup.hpp"
#include "shell/menu_bar.hpp"

namespace shell {

namespace {

constexpr CanvasSize NormalCanvas{800, 600};
constexpr CanvasSize ZoomFromSmallCanvas{801, 600};
constexpr CanvasSize ZoomFromNormalCanvas{1001, 750};
constexpr CanvasSize SuperzoomCanvas{2401, 1801};

// Grays the menus, sets the new canvas, clears it, then asks for a drawing
// at that size: graph_mode is stored before the request, so that the main
// loop never sees the request without its mode.
void resize_and_request(CanvasSize size) {
    gray_all_menus();
    configure_canvas(size.width, size.height);
    clear_canvas_to_white();
    graph::window_state.graph_mode.store(graph::Resized);
    graph::window_state.redraw_request.store(1);
}

// The message box of a print command, then the platform's print.
void print_after(std::string_view message_utf8) {
    platform::messageboxqq(platform::cp1252(message_utf8), platform::cp1252("Atenção"),
                           platform::MessageBoxExclamationOk);
    platform::clickmenuqq(platform::winprint);
}

}  // namespace

CanvasSize zoomed_canvas(std::int16_t width) {
    switch (width) {
        case 640: return ZoomFromSmallCanvas;
        case 800: return ZoomFromNormalCanvas;
        default: return NormalCanvas;
    }
}

CanvasSize superzoomed_canvas(std::int16_t width) {
    switch (width) {
        case 640:
        case 800:
        case 801:
        case 1001: return SuperzoomCanvas;
        default: return NormalCanvas;
    }
}

void menu_graph_2d(std::int32_t& /*checked*/) { graph::window_state.redraw_request.store(1); }

void menu_zoom(std::int32_t& /*checked*/) {
    resize_and_request(zoomed_canvas(graph::window_state.canvas_config.width));
}

void menu_superzoom(std::int32_t& /*checked*/) {
    resize_and_request(superzoomed_canvas(graph::window_state.canvas_config.width));
}

void menu_print_superzoom(std::int32_t& /*checked*/) {
    print_after("O processo de impressão é lento. Por favor: clique OK e aguarde.");
}

void menu_print_screen(std::int32_t& /*checked*/) {
    print_after("Esta impressão é um esboço. Uma impressão com qualidade é obtida no item "
                "\"Imprimir gráfico (superzoom)...\"");
}

}  // namespace shell
