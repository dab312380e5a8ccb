/*
 * Forwards menu changes and predefined commands to the window backend, without checking positions
 * or flags.
 */
#include "platform/window/menus.hpp"

#include "platform/window/backend.hpp"

namespace platform {

// MenuAction converts implicitly from a routine or a PredefinedCommand, so a caller may pass
// either one directly.
bool appendmenuqq(int menu, int flags, std::string_view text, MenuAction action) {
    return backend().append_menu(menu, flags, text, action);
}

bool deletemenuqq(int menu, int item) { return backend().delete_menu(menu, item); }

bool modifymenuflagsqq(int menu, int item, int flags) { return backend().modify_menu_flags(menu, item, flags); }

bool modifymenustringqq(int menu, int item, std::string_view text) {
    return backend().modify_menu_string(menu, item, text);
}

int clickmenuqq(PredefinedCommand command) { return backend().click_menu(command); }

}  // namespace platform
