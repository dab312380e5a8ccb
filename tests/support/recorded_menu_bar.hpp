#pragma once

// The recording backend's menu bar: the menus and items as the system
// built them by 1-based positions, and the paused state that the state
// command toggles. A plain value; the backend guards it with its lock.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/menus.hpp"

namespace test_support {

struct MenuItemModel {
    std::string text;
    int flags = platform::MenuEnabled;
    platform::MenuAction action;
};

struct MenuModel {
    std::string text;
    int flags = platform::MenuEnabled;
    std::vector<MenuItemModel> items = {};
};

// The platform's default menu bar: 1 file (print, save, exit), 2 edit (select
// text, select graphics, select all, copy, paste), 3 view (size to fit, full
// screen), 4 state (pause), 5 window, 6 help.
std::vector<MenuModel> default_menu_bar();

class RecordedMenuBar {
public:
    RecordedMenuBar();

    const std::vector<MenuModel>& menus() const { return menus_; }
    bool paused() const { return paused_; }

    // The menu operations: false, changing nothing, for a position that does
    // not exist. Item 0 is the menu itself (delete removes the whole menu).
    bool append(int menu, int flags, std::string_view text, const platform::MenuAction& action);
    bool remove(int menu, int item);
    bool modify_flags(int menu, int item, int flags);
    bool modify_string(int menu, int item, std::string_view text);

    // The item at these 1-based positions; nothing when there is none.
    std::optional<MenuItemModel> item(int menu, int item) const;

    // WINSTATE: toggles the paused state and renames the items bound to it
    // between "&Pause\tCtrl+S" and "&Resume\tCtrl+Q".
    void toggle_pause();

private:
    const MenuModel* menu_at(int menu) const;
    MenuModel* menu_at(int menu);
    // The menu's own entry for item 0, the item's otherwise; nullptr when
    // either does not exist.
    template <typename Field>
    Field* field_at(int menu, int item, Field MenuModel::*of_menu, Field MenuItemModel::*of_item);

    std::vector<MenuModel> menus_;
    bool paused_ = false;
};

}  // namespace test_support
