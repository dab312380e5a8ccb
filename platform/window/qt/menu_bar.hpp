#pragma once

// The frame's menu bar, addressed as the system addresses it: menus and
// items by 1-based positions, item 0 standing for the menu itself. Texts are
// Windows-1252; "&" marks the mnemonic and a "\t" starts the item's
// keyboard shortcut. Each item is bound to a routine of the system or to a
// predefined command; choosing it hands the binding to the trigger handler.

#include <QString>
#include <functional>
#include <string_view>

#include "platform/window/menus.hpp"

class QAction;
class QMenu;
class QMenuBar;

namespace platform::qt {

class MenuBar {
public:
    using TriggerHandler = std::function<void(const MenuAction& action, QAction& item)>;

    MenuBar(QMenuBar& bar, TriggerHandler on_trigger);

    // The default bar: file, edit, view, state, window and help.
    void build_default();

    bool append(int menu, int flags, std::string_view text, const MenuAction& action);
    bool remove(int menu, int item);
    bool modify_flags(int menu, int item, int flags);
    bool modify_string(int menu, int item, std::string_view text);

    // Gives every item bound to the command this text.
    void rename_command_items(PredefinedCommand command, const QString& text);

private:
    QMenu* menu_at(int menu) const;
    QAction* item_at(int menu, int item) const;
    QAction& add_item(QMenu& menu, const QString& text, const MenuAction& action);

    QMenuBar& bar_;
    TriggerHandler on_trigger_;
};

// Sets the item's text, and its shortcut from what follows a "\t".
void set_item_text(QAction& item, const QString& text);

}  // namespace platform::qt
