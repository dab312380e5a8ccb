#pragma once

// The single-precision series that the graph window draws from: the data
// points and the curve, band and prediction files, read once per run and
// kept for every later drawing.

#include <cstdint>

#include "graph/one_based.hpp"

namespace graph {

// The capacity of every curve: data points, fitted curve, bands, predictions.
inline constexpr int MaxCurvePoints = 500;

// Slots 1 to MaxCurvePoints; slot 0 is unused.
using Series = OneBased<float, MaxCurvePoints>;

struct PlotData {
    std::int32_t point_count = 0;  // records of "GRAFIC1.DAT"
    Series data_x{};
    Series data_y{};
    Series data_error{};  // half-length of each point's error bar, 0 when none

    std::int32_t curve_count = 0;  // records of "GRAFIC3.DAT"
    Series curve_x{};
    Series curve_y{};

    std::int32_t upper_count = 0;  // upper band records
    Series upper_x{};              // the prediction file's abscissae once it is read
    Series upper_confidence{};
    Series upper_prediction{};

    std::int32_t lower_count = 0;  // lower band records
    Series lower_x{};
    Series lower_confidence{};
    Series lower_prediction{};
};

}  // namespace graph
