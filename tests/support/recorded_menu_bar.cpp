/*
 * Keeps the menu bar as nested vectors and applies the menu operations to them. Callers count
 * menus and items from 1, the vectors from 0; menu_at and field_at turn positions into pointers
 * and answer nullptr for a bad one, which the operations report as false. Those pointers go into
 * the vectors, so they are used at once and not kept across an append or a removal.
 */
#include "tests/support/recorded_menu_bar.hpp"

#include <utility>

namespace test_support {

using platform::MenuAction;
using platform::PredefinedCommand;

namespace {

constexpr std::string_view PauseText = "&Pause\tCtrl+S";
constexpr std::string_view ResumeText = "&Resume\tCtrl+Q";

// Builds a menu whose items are all enabled and bound to predefined commands. The items come by
// value so that their texts can be moved out.
MenuModel menu(std::string text, std::vector<std::pair<std::string, PredefinedCommand>> items) {
    MenuModel model{std::move(text)};
    for (auto& [item_text, command] : items) {
        model.items.push_back(MenuItemModel{std::move(item_text), platform::MenuEnabled, MenuAction(command)});
    }
    return model;
}

}  // namespace

std::vector<MenuModel> default_menu_bar() {
    return {
        menu("&File", {{"&Print...", PredefinedCommand::Print},
                       {"&Save...", PredefinedCommand::Save},
                       {"E&xit\tCtrl+C", PredefinedCommand::Exit}}),
        menu("&Edit", {{"Select &Text", PredefinedCommand::SelectText},
                       {"Select &Graphics", PredefinedCommand::SelectGraphics},
                       {"Select &All", PredefinedCommand::SelectAll},
                       {"&Copy\tCtrl+INS", PredefinedCommand::Copy},
                       {"&Paste\tShift+INS", PredefinedCommand::Paste}}),
        menu("&View", {{"&Size to Fit", PredefinedCommand::SizeToFit},
                       {"&Full Screen", PredefinedCommand::FullScreen}}),
        menu("&State", {{std::string(PauseText), PredefinedCommand::State}}),
        menu("&Window", {{"&Cascade\tShift+F5", PredefinedCommand::Cascade},
                         {"&Tile\tShift+F4", PredefinedCommand::Tile},
                         {"&Arrange Icons", PredefinedCommand::Arrange}}),
        menu("&Help", {{"&Contents", PredefinedCommand::Help}}),
    };
}

RecordedMenuBar::RecordedMenuBar() : menus_(default_menu_bar()) {}

const MenuModel* RecordedMenuBar::menu_at(int menu) const {
    if (menu < 1 || menu > static_cast<int>(menus_.size())) return nullptr;
    return &menus_[static_cast<std::size_t>(menu - 1)];
}

// as_const selects the const overload; without it this function would call itself without end.
// Casting const away is allowed because the object itself is not const here.
MenuModel* RecordedMenuBar::menu_at(int menu) { return const_cast<MenuModel*>(std::as_const(*this).menu_at(menu)); }

// The two member pointers name the same kind of field in a menu and in an item, so one position
// check serves flags and texts. With menu 2 of the default bar, item 0 gives the field of "&Edit"
// itself and item 5 that of items[4], "&Paste".
template <typename Field>
Field* RecordedMenuBar::field_at(int menu, int item, Field MenuModel::*of_menu, Field MenuItemModel::*of_item) {
    MenuModel* target = menu_at(menu);
    if (target == nullptr || item < 0 || item > static_cast<int>(target->items.size())) return nullptr;
    return item == 0 ? &(target->*of_menu) : &(target->items[static_cast<std::size_t>(item - 1)].*of_item);
}

bool RecordedMenuBar::append(int menu, int flags, std::string_view text, const MenuAction& action) {
    MenuModel* target = menu_at(menu);
    if (target == nullptr) return false;
    target->items.push_back(MenuItemModel{std::string(text), flags, action});
    return true;
}

bool RecordedMenuBar::remove(int menu, int item) {
    MenuModel* target = menu_at(menu);
    if (target == nullptr || item < 0 || item > static_cast<int>(target->items.size())) return false;
    if (item == 0) {
        // Later menus move down one position: after remove(1, 0) on the default bar, menu 1 is
        // "&Edit".
        menus_.erase(menus_.begin() + (menu - 1));
    } else {
        target->items.erase(target->items.begin() + (item - 1));
    }
    return true;
}

// Replaces the whole flags value, so a flag that is to stay must be passed again.
bool RecordedMenuBar::modify_flags(int menu, int item, int flags) {
    int* field = field_at(menu, item, &MenuModel::flags, &MenuItemModel::flags);
    if (field == nullptr) return false;
    *field = flags;
    return true;
}

bool RecordedMenuBar::modify_string(int menu, int item, std::string_view text) {
    std::string* field = field_at(menu, item, &MenuModel::text, &MenuItemModel::text);
    if (field == nullptr) return false;
    *field = std::string(text);
    return true;
}

std::optional<MenuItemModel> RecordedMenuBar::item(int menu, int item) const {
    const MenuModel* chosen = menu_at(menu);
    // Item 0 is refused here, unlike in the modifying operations, since a menu has no action to
    // return.
    if (chosen == nullptr || item < 1 || item > static_cast<int>(chosen->items.size())) return std::nullopt;
    return chosen->items[static_cast<std::size_t>(item - 1)];
}

void RecordedMenuBar::toggle_pause() {
    paused_ = !paused_;
    for (MenuModel& model : menus_) {
        for (MenuItemModel& entry : model.items) {
            // Found by command and not by position, so the renaming still works after menus were
            // removed or an item with this command was appended elsewhere. It also overwrites a
            // text given by modify_string.
            if (entry.action.command == PredefinedCommand::State) entry.text = paused_ ? ResumeText : PauseText;
        }
    }
}

}  // namespace test_support
