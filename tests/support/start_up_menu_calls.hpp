#pragma once

#include "platform/window/menus.hpp"

namespace test_support {

// The calls by which the program rebuilds the platform's default menu bar at
// start-up, with routine bound to each of the system's own items; for tests
// of the window layers, which must end with the system's three menus.
void make_start_up_menu_calls(platform::MenuCallback routine);

}  // namespace test_support
