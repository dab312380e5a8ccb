#include "shell/menu_bar.hpp"

#include "graph/menu_positions.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/menus.hpp"
#include "shell/menu_commands.hpp"

namespace shell {

namespace {

using graph::EditMenu;
using graph::FileMenu;
using graph::GraphMenu;

constexpr int MenuTitle = graph::WholeMenu;

// The platform's default bar: 1 file, 2 edit, 3 view, 4 state, 5 window, 6 help.
constexpr int DefaultStateMenu = 4;
constexpr int DefaultWindowMenu = 5;
constexpr int DefaultHelpMenu = 6;

void append(int menu, std::string_view text_utf8, platform::MenuAction action) {
    platform::appendmenuqq(menu, platform::MenuEnabled, platform::cp1252(text_utf8), action);
}

}  // namespace

void build_menu_bar() {
    platform::modifymenustringqq(FileMenu, MenuTitle, "&Arquivo");
    platform::modifymenustringqq(EditMenu, MenuTitle, "&Editar");
    platform::modifymenustringqq(EditMenu, 3, "&Selecionar tudo");
    platform::modifymenustringqq(EditMenu, 4, "&Copiar");

    platform::deletemenuqq(DefaultHelpMenu, MenuTitle);
    platform::deletemenuqq(DefaultWindowMenu, MenuTitle);
    platform::deletemenuqq(DefaultStateMenu, MenuTitle);

    // The system's file items go behind the three default ones, which then go.
    append(FileMenu, "&Imprimir gráfico (superzoom)...", menu_print_superzoom);
    append(FileMenu, "Imprimir &tela", menu_print_screen);
    append(FileMenu, "&Salvar...", platform::winsave);
    append(FileMenu, "&Menu principal", platform::winexit);
    for (int removed = 0; removed < 3; ++removed) platform::deletemenuqq(FileMenu, 1);

    // Select text and select graphics go, then paste; select all and copy stay.
    platform::deletemenuqq(EditMenu, 1);
    platform::deletemenuqq(EditMenu, 1);
    platform::deletemenuqq(EditMenu, 3);
    append(EditMenu, "&Pausa", platform::winstate);

    // The view menu becomes the graph menu.
    platform::modifymenustringqq(GraphMenu, MenuTitle, platform::cp1252("&Gráfico"));
    append(GraphMenu, "&Gráfico 2D", menu_graph_2d);
    platform::deletemenuqq(GraphMenu, 1);
    platform::deletemenuqq(GraphMenu, 1);
    append(GraphMenu, "&Zoom", menu_zoom);
    append(GraphMenu, "&Superzoom", menu_superzoom);

    platform::modifymenuflagsqq(FileMenu, graph::PrintSuperzoomItem, platform::MenuGrayed);
    gray_all_menus();
}

void gray_all_menus() {
    for (const int menu : {FileMenu, EditMenu, GraphMenu}) platform::modifymenuflagsqq(menu, MenuTitle, platform::MenuGrayed);
}

}  // namespace shell
