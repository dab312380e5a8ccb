#pragma once

// The frame's menu bar, changed by 1-based menu and item positions; item
// position 0 stands for the menu itself.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A routine bound to a menu item: called on the window thread with the
// item's check state, never while the program is paused.
using MenuCallback = void (*)(std::int32_t& checked);

// The window layer's own commands.
enum class PredefinedCommand {
    StatusBar,       // CLICKMENUQQ(1): toggle the status bar
    Tile,            // CLICKMENUQQ(2): tile the child windows
    Print,           // WINPRINT
    Save,            // WINSAVE
    Exit,            // WINEXIT
    State,           // WINSTATE: pause / resume the program thread
    SelectText,
    SelectGraphics,
    SelectAll,
    Copy,
    Paste,
    SizeToFit,
    FullScreen,
    Cascade,
    Arrange,
    Help,
};

inline constexpr PredefinedCommand winprint = PredefinedCommand::Print;
inline constexpr PredefinedCommand winsave = PredefinedCommand::Save;
inline constexpr PredefinedCommand winexit = PredefinedCommand::Exit;
inline constexpr PredefinedCommand winstate = PredefinedCommand::State;

// What a menu item does: a routine of the system or a predefined command.
struct MenuAction {
    MenuAction(MenuCallback routine) : callback(routine) {}
    MenuAction(PredefinedCommand predefined) : command(predefined) {}

    MenuCallback callback = nullptr;
    std::optional<PredefinedCommand> command;
};

// Menu flags as the system passes them.
inline constexpr int MenuGrayed = 1;
inline constexpr int MenuDisabled = 2;
inline constexpr int MenuEnabled = 4;
inline constexpr int MenuChecked = 8;

bool appendmenuqq(int menu, int flags, std::string_view text, MenuAction action);
bool deletemenuqq(int menu, int item);
bool modifymenuflagsqq(int menu, int item, int flags);
bool modifymenustringqq(int menu, int item, std::string_view text);

// CLICKMENUQQ: performs a predefined command as if its item had been chosen.
// Called from a menu routine, the command runs after the routine returns.
int clickmenuqq(PredefinedCommand command);

}  // namespace platform
