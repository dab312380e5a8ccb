#pragma once

// The system's menu bar, rebuilt at start-up from the platform's default
// one: "&Arquivo", "&Editar" and "&Gráfico", by 1-based positions.

namespace shell {

// Replaces the platform's six default menus by the system's three; leaves
// all three menus grayed, and the superzoom print item too.
void build_menu_bar();

// Grays the three menus as a whole.
void gray_all_menus();

}  // namespace shell
