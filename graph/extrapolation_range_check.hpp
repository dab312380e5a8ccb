#pragma once

// The range check after a curve rebuild: when the data file holds points,
// every value of the curve and confidence band files must lie strictly
// within -1.0e25 to 1.0e25.

namespace graph {

// The single-precision 1.0e25, compared in double precision.
inline constexpr double ValueLimit = 1.0e25f;

// Returns, or shows "Valores fora do intervalo ..." with the caption
// "Attention" and ends the program with status 0.
void check_extrapolation_range();

}  // namespace graph
