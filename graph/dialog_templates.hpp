#pragma once

// The resource templates of the graph window's option and extrapolation
// dialogs.

#include "platform/window/dialogs.hpp"

namespace graph {

// Check boxes of the fit options dialog.
inline constexpr int ErrorBarsBox = 1006;
inline constexpr int BandsBox = 1012;
inline constexpr int FitGridBox = 1014;
inline constexpr int ExtrapolateBox = 1015;
inline constexpr int FitColoursBox = 1016;

// Check boxes of the tool options dialog.
inline constexpr int ToolGridBox = 1006;
inline constexpr int ToolColoursBox = 1012;

// Edit boxes of the extrapolation dialog.
inline constexpr int OldStartField = 1000;
inline constexpr int NewStartField = 1001;
inline constexpr int OldEndField = 1002;
inline constexpr int NewEndField = 1005;
inline constexpr int PointCountField = 1009;

// Dialog 102, "Korvane - Graph 2D (Ajustes)".
const platform::DialogTemplate& fit_options_dialog();
// Dialog 107, "Korvane - Ferramentas: Graph 2D (Opções)".
const platform::DialogTemplate& tool_options_dialog();
// Dialog 106, "Korvane - Graph 2D (Extrapolação)".
const platform::DialogTemplate& extrapolation_dialog();

}  // namespace graph
