#pragma once

// Positions in the menu bar that start-up builds, 1-based; item 0 stands for
// the whole menu.

#include <span>

#include "platform/window/menus.hpp"

namespace graph {

inline constexpr int WholeMenu = 0;

inline constexpr int FileMenu = 1;
inline constexpr int PrintSuperzoomItem = 1;
inline constexpr int PrintScreenItem = 2;
inline constexpr int SaveItem = 3;

inline constexpr int EditMenu = 2;
inline constexpr int PauseItem = 3;

inline constexpr int GraphMenu = 3;
inline constexpr int Graph2DItem = 1;
inline constexpr int ZoomItem = 2;
inline constexpr int SuperzoomItem = 3;

// One MODIFYMENUFLAGSQQ: a menu, an item, MenuEnabled or MenuGrayed.
struct MenuState {
    int menu;
    int item;
    int flags;
};

// The states, in order.
inline void set_menu_states(std::span<const MenuState> states) {
    for (const MenuState& state : states) platform::modifymenuflagsqq(state.menu, state.item, state.flags);
}

}  // namespace graph
