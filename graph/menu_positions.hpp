#pragma once

// Positions in the menu bar that start-up builds, 1-based; item 0 stands for
// the whole menu.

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

}  // namespace graph
