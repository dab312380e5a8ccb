#pragma once

// The faces that the graph window's texts are drawn in, tried in order.

#include <array>
#include <string_view>

namespace graph {

inline constexpr std::array<std::string_view, 5> FontChain{"Arial", "times new roman", "courier new", "Tahoma",
                                                           "CAC FUTURA CASUAL"};

// A pixel height for each face of the chain.
using FaceHeights = std::array<int, FontChain.size()>;

// The tick labels of the normal canvases.
inline constexpr FaceHeights TickLabelHeights{16, 17, 15, 15, 15};
// The tick labels of the superzoom canvas and the superzoom wait text.
inline constexpr FaceHeights LargeTextHeights{43, 46, 40, 40, 40};

// Tries "t'<face>'h<height>" for each face in order and stops at the first
// spec that SETFONT does not refuse (-1); when every face is refused the
// font selected before stays.
void select_font(int height);
void select_font(const FaceHeights& heights);

}  // namespace graph
