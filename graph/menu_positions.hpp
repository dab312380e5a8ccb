#pragma once

// The places of the system's menus and items on the menu bar that start-up
// leaves, as 1-based positions; item 0 stands for the whole menu.

#include "platform/window/menus.hpp"

namespace graph {

struct MenuPosition {
    int menu;
    int item;
};

inline constexpr MenuPosition FileMenu{1, 0};
inline constexpr MenuPosition PrintSuperzoomItem{1, 1};
inline constexpr MenuPosition PrintScreenItem{1, 2};
inline constexpr MenuPosition SaveItem{1, 3};
inline constexpr MenuPosition MainMenuItem{1, 4};
inline constexpr MenuPosition EditMenu{2, 0};
inline constexpr MenuPosition SelectAllItem{2, 1};
inline constexpr MenuPosition CopyItem{2, 2};
inline constexpr MenuPosition PauseItem{2, 3};
inline constexpr MenuPosition GraphMenu{3, 0};
inline constexpr MenuPosition Graph2DItem{3, 1};
inline constexpr MenuPosition ZoomItem{3, 2};
inline constexpr MenuPosition SuperzoomItem{3, 3};

// MODIFYMENUFLAGSQQ at a position: MenuEnabled or MenuGrayed.
inline void set_menu_state(MenuPosition position, int flags) {
    platform::modifymenuflagsqq(position.menu, position.item, flags);
}

// MODIFYMENUSTRINGQQ at a position.
inline void set_menu_text(MenuPosition position, std::string_view text) {
    platform::modifymenustringqq(position.menu, position.item, text);
}

}  // namespace graph
