#pragma once

// The curve rebuild of the full pass: the curve and band builder computes
// the curve, its bands and predictions again, over the interval of the
// extrapolation dialog when the user asked to extrapolate, otherwise over
// the data's first to last abscissa with 41 points. A graph without data
// points is never rebuilt.

#include <cstdint>

#include "graph/graph_kind.hpp"

namespace graph {

inline constexpr std::int32_t DefaultCurvePoints = 41;

void rebuild_curve(GraphKind kind);

}  // namespace graph
