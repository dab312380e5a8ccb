#pragma once

// A decorative title panel on the current canvas: a grey band with
// grooves, a column of four large letters for Korvane drawn with a shadow,
// and a raised box with a scatter preview of the data points (two or more)
// or the product's three feature names. Nothing in the program shows it.

#include <array>
#include <string_view>

namespace shell {

// The letters of the column, from the top: the start of "Korvane".
inline constexpr std::array<std::string_view, 4> TitleLetters{"K", "O", "R", "V"};

void title_screen();

}  // namespace shell
