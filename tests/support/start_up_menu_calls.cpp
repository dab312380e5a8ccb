/*
 * Rebuilds the menu bar in one fixed sequence of calls. Position 0 stands for a menu itself, and
 * later positions count on the deletions before them, so the order matters.
 */
#include "tests/support/start_up_menu_calls.hpp"

#include "platform/text/windows1252.hpp"

namespace test_support {

void make_start_up_menu_calls(platform::MenuCallback routine) {
    using namespace platform;
    modifymenustringqq(1, 0, "&Arquivo");
    modifymenustringqq(2, 0, "&Editar");
    modifymenustringqq(2, 3, "&Selecionar tudo");
    modifymenustringqq(2, 4, "&Copiar");
    // Highest number first, so that a removal does not shift the menus still to be deleted.
    deletemenuqq(6, 0);
    deletemenuqq(5, 0);
    deletemenuqq(4, 0);
    appendmenuqq(1, MenuEnabled, cp1252("&Imprimir gráfico (superzoom)..."), routine);
    appendmenuqq(1, MenuEnabled, "Imprimir &tela", routine);
    appendmenuqq(1, MenuEnabled, "&Salvar...", winsave);
    appendmenuqq(1, MenuEnabled, "&Menu principal", winexit);
    for (int i = 0; i < 3; ++i) deletemenuqq(1, 1);
    deletemenuqq(2, 1);
    deletemenuqq(2, 1);
    // The two deletions above moved the items renamed at 3 and 4 to 1 and 2, so this position 3 is
    // the former 5.
    deletemenuqq(2, 3);
    appendmenuqq(2, MenuEnabled, "&Pausa", winstate);
    modifymenustringqq(3, 0, cp1252("&Gráfico"));
    appendmenuqq(3, MenuEnabled, cp1252("&Gráfico 2D"), routine);
    deletemenuqq(3, 1);
    deletemenuqq(3, 1);
    appendmenuqq(3, MenuEnabled, "&Zoom", routine);
    appendmenuqq(3, MenuEnabled, "&Superzoom", routine);
    modifymenuflagsqq(1, 1, MenuGrayed);
    for (int menu = 1; menu <= 3; ++menu) modifymenuflagsqq(menu, 0, MenuGrayed);
}

}  // namespace test_support
