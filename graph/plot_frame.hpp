#pragma once

// The plot rectangle on the canvas, the scale of each axis and the pixel of
// a value on either axis.

#include <cstdint>

#include "graph/one_based.hpp"
#include "platform/text/fixed_text.hpp"

namespace graph {

// Canvas pixels, origin at the top left, y downward: bottom > top.
struct PlotFrame {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

// The sign pattern of an axis once its data range is known.
enum AxisCase : std::int32_t {
    PositiveAxis = 11,  // min >= 0 and max >= 0
    MixedAxis = 21,     // min < 0 < max
    NegativeAxis = 22,  // min < 0 and max <= 0
};

// Ticks and labels per axis, and the work list that reverses a tick list.
inline constexpr int MaxTicks = 15;

using TickLabel = platform::FixedText<12>;

struct AxisScale {
    float axis_min = 0.0f;  // first the data range, then the lowest and highest tick
    float axis_max = 0.0f;
    OneBased<float, MaxTicks> ticks{};  // increasing, slots 1 to tick_count
    std::int32_t tick_count = 0;
    float tick_step = 0.0f;  // one significant digit
    float pixels_per_unit = 0.0f;
    // Where the other axis is drawn: the frame edge for a positive or
    // negative axis, the pixel of 0 for a mixed one.
    std::int32_t origin_pixel = 0;
    std::int32_t axis_case = 0;    // an AxisCase
    std::int32_t offset_flag = 0;  // 0: ticks anchored at 0; 1: offset layout
    OneBased<TickLabel, MaxTicks> tick_labels{};
};

// The plot rectangle of a canvas of the given size.
PlotFrame plot_frame_for_canvas(int width, int height);

// The pixel of a value: column on the x axis, row on the y axis, computed in
// double precision from the single-precision scale and truncated toward
// zero (saturated at the 32-bit limits).
std::int32_t x_pixel(const AxisScale& x_axis, const PlotFrame& frame, double x);
std::int32_t y_pixel(const AxisScale& y_axis, const PlotFrame& frame, double y);

// Truncation toward zero of a pixel value, saturated at the 32-bit limits;
// NaN gives 0.
std::int32_t truncate_pixel(double value);

}  // namespace graph
