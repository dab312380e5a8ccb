/*
 * Checks the menu bar by copying the Qt menus into plain values and comparing them after menu
 * calls, and by triggering items to see which routines run. The routines report through globals,
 * which the fixture's constructor resets before each test. Menu calls count positions from 1,
 * whereas the lists of Qt actions count from 0.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "platform/text/windows1252.hpp"
#include "platform/window/menus.hpp"
#include "qt_layer_fixture.hpp"
#include "tests/support/start_up_menu_calls.hpp"

namespace platform::qt::testing {
namespace {

struct ItemView {
    std::string text;  // as the user reads it: the shortcut after a tab
    bool enabled;
    friend bool operator==(const ItemView&, const ItemView&) = default;
};

struct MenuView {
    std::string title;
    bool enabled;
    std::vector<ItemView> items;
    friend bool operator==(const MenuView&, const MenuView&) = default;
};

std::string shown_text(const QAction& item) {
    QString text = item.text();
    // Qt keeps the shortcut apart from the text. The portable form does not depend on the system's
    // language, so the result can be compared with strings such as "&Resume\tCtrl+Q".
    if (!item.shortcut().isEmpty()) text += QLatin1Char('\t') + item.shortcut().toString(QKeySequence::PortableText);
    return text.toStdString();
}

std::vector<MenuView> bar_of(QMenuBar& bar) {
    std::vector<MenuView> menus;
    for (QAction* menu : bar.actions()) {
        // The title comes from the menu but the enabled state from its action in the bar. Every
        // action in the bar must have a menu, as menu() is dereferenced unchecked.
        MenuView view{menu->menu()->title().toStdString(), menu->isEnabled(), {}};
        for (QAction* item : menu->menu()->actions()) view.items.push_back({shown_text(*item), item->isEnabled()});
        menus.push_back(view);
    }
    return menus;
}

// What the routine bound to an item saw; each test starts with no call.
int graph_calls = 0;
// -1 means that no routine has run, distinct from the check states 0 and 1.
std::int32_t checked_seen = -1;
void graph_command(std::int32_t& checked) {
    ++graph_calls;
    checked_seen = checked;
}
void other_command(std::int32_t&) {}

class QtMenuBarTest : public QtLayerTest {
protected:
    QtMenuBarTest() {
        graph_calls = 0;
        checked_seen = -1;
    }
};

TEST_F(QtMenuBarTest, StartUpRebuildByPositionsLeavesTheSystemsThreeMenus) {
    test_support::make_start_up_menu_calls(other_command);

    // A menu's state is separate from that of its items: all three menus are disabled while nine
    // of the ten items are enabled.
    const std::vector<MenuView> expected = {
        {"&Arquivo",
         false,
         {{"&Imprimir gráfico (superzoom)...", false},
          {"Imprimir &tela", true},
          {"&Salvar...", true},
          {"&Menu principal", true}}},
        {"&Editar", false, {{"&Selecionar tudo", true}, {"&Copiar", true}, {"&Pausa", true}}},
        {"&Gráfico", false, {{"&Gráfico 2D", true}, {"&Zoom", true}, {"&Superzoom", true}}},
    };
    EXPECT_EQ(bar_of(*layer_.frame().menuBar()), expected);
}

TEST_F(QtMenuBarTest, PositionsThatDoNotExistChangeNothing) {
    const std::vector<MenuView> before = bar_of(*layer_.frame().menuBar());
    // With six menus, position 7 is one past the end and 0 is before the start.
    ASSERT_EQ(before.size(), 6u);
    EXPECT_FALSE(deletemenuqq(7, 0));
    EXPECT_FALSE(deletemenuqq(1, 4));
    EXPECT_FALSE(modifymenuflagsqq(3, 3, MenuGrayed));
    EXPECT_FALSE(modifymenuflagsqq(0, 0, MenuGrayed));
    EXPECT_FALSE(modifymenustringqq(2, 6, "x"));
    EXPECT_FALSE(appendmenuqq(7, MenuEnabled, "x", other_command));
    EXPECT_EQ(bar_of(*layer_.frame().menuBar()), before);
}

TEST_F(QtMenuBarTest, ChosenItemRunsItsRoutineWithItsCheckState) {
    appendmenuqq(1, MenuEnabled | MenuChecked, "&Graph", graph_command);
    // The first menu already holds three items, so the new one is index 3 here and position 4 in
    // the call below.
    QAction* item = layer_.frame().menuBar()->actions().at(0)->menu()->actions().at(3);
    item->trigger();
    EXPECT_EQ(graph_calls, 1);
    EXPECT_EQ(checked_seen, 1);
    // Flags without MenuChecked clear the check mark, so the next run sees 0.
    modifymenuflagsqq(1, 4, MenuEnabled);
    item->trigger();
    EXPECT_EQ(checked_seen, 0);
}

TEST_F(QtMenuBarTest, StateCommandPausesAndRenamesItsItem) {
    appendmenuqq(1, MenuEnabled, "&Pausa", winstate);
    appendmenuqq(1, MenuEnabled, "&Graph", graph_command);
    QMenu& file = *layer_.frame().menuBar()->actions().at(0)->menu();
    QAction& pause = *file.actions().at(3);
    QAction& graph = *file.actions().at(4);

    pause.trigger();
    EXPECT_TRUE(layer_.gate().paused());
    EXPECT_EQ(shown_text(pause), "&Resume\tCtrl+Q");
    graph.trigger();
    EXPECT_EQ(graph_calls, 0) << "a routine ran while the program was paused";

    // From a routine's side (the window thread) the command waits for the
    // event loop, as a command chosen after the routine.
    clickmenuqq(winstate);
    EXPECT_TRUE(layer_.gate().paused());
    ASSERT_TRUE(pump_until([&] { return !layer_.gate().paused(); }));
    // The item takes the command's own wording and does not return to the "&Pausa" it was appended
    // with.
    EXPECT_EQ(shown_text(pause), "&Pause\tCtrl+S");
    graph.trigger();
    // One call, not two: the choice made during the pause was dropped, not held back until the
    // program resumed.
    EXPECT_EQ(graph_calls, 1);
}

}  // namespace
}  // namespace platform::qt::testing
