#include "graph/axis_scaling.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "curves/fit_directory_files.hpp"
#include "graph/graph_state.hpp"
#include "graph/scratch_numbers.hpp"
#include "graph/window_state.hpp"

namespace graph {

namespace {

enum class Axis { X, Y };

// Single-precision constants of the layout rules, taken at their stored values.
constexpr double Half = 0.5f;
constexpr double Twice = 2.0f;
constexpr double Widening = 1.1f;         // 1.100000023841858
constexpr double NearlyEqual = 1.0e-25f;  // 1.0000000195414814e-25
constexpr double TicksPerRange = 4.0;

struct Range {
    float lo;
    float hi;
};

// The extremes of slots 1 to count of a series; slot 1 enters even when the
// count is 0. Each extreme starts from the first value.
Range extremes(const Series& series, int count) {
    const int last = std::clamp(count, 1, MaxCurvePoints);
    Range range{series[1], series[1]};
    for (int slot = 2; slot <= last; ++slot) {
        if (series[slot] < range.lo) range.lo = series[slot];
        if (series[slot] > range.hi) range.hi = series[slot];
    }
    return range;
}

// The data points with their error bars: lowest y − error, highest y + error.
Range error_bar_extremes(const PlotData& data) {
    const int last = std::clamp(data.point_count, 1, MaxCurvePoints);
    Range range{data.data_y[1] - data.data_error[1], data.data_y[1] + data.data_error[1]};
    for (int slot = 2; slot <= last; ++slot) {
        const float low = data.data_y[slot] - data.data_error[slot];
        const float high = data.data_y[slot] + data.data_error[slot];
        if (low < range.lo) range.lo = low;
        if (high > range.hi) range.hi = high;
    }
    return range;
}

void take_in(Range& range, Range other) {
    if (other.lo < range.lo) range.lo = other.lo;
    if (other.hi > range.hi) range.hi = other.hi;
}

// A band widens the range by its series; a band without points clears its
// flag instead.
void take_in_band(Range& range, const Series& series, int count, std::int32_t& show_band) {
    if (count > 0) {
        take_in(range, extremes(series, count));
    } else {
        show_band = 0;
    }
}

Range y_range(GraphState& state) {
    const PlotData& data = state.plot_data;
    const Range curve = extremes(data.curve_y, data.curve_count);
    Range range = curve;
    if (data.point_count > 0) {
        range = error_bar_extremes(data);
        take_in(range, curve);
    }
    const bool predictions = state.band_range_code != 0;
    take_in_band(range, predictions ? data.upper_prediction : data.upper_confidence, data.upper_count,
                 state.graph_options.show_upper_band);
    take_in_band(range, predictions ? data.lower_prediction : data.lower_confidence, data.lower_count,
                 state.graph_options.show_lower_band);
    return range;
}

Range x_range(const PlotData& data) {
    const Range curve = extremes(data.curve_x, data.curve_count);
    Range range = curve;
    if (data.point_count > 0) {
        range = extremes(data.data_x, data.point_count);
        take_in(range, curve);
    }
    if (data.upper_count > 0) take_in(range, extremes(data.upper_x, data.upper_count));
    if (data.lower_count > 0) take_in(range, extremes(data.lower_x, data.lower_count));
    return range;
}

AxisCase case_of(Range range) {
    if (range.lo >= 0.0f && range.hi >= 0.0f) return PositiveAxis;
    if (range.lo < 0.0f && range.hi <= 0.0f) return NegativeAxis;
    return MixedAxis;
}

// Limits that count as equal: exactly on x, less than 1.0e-25 apart on y.
bool limits_close(Axis axis, Range range) {
    if (axis == Axis::X) return range.lo == range.hi;
    return std::abs(static_cast<double>(range.hi) - range.lo) < NearlyEqual;
}

bool zero_anchored_layout(Axis axis, AxisCase axis_case, Range range) {
    switch (axis_case) {
        case PositiveAxis:
            return range.hi * Half > range.lo || limits_close(axis, range);
        case NegativeAxis:
            return range.hi * Twice > range.lo || limits_close(axis, range);
        default:
            return false;
    }
}

// Ticks grow by single-precision steps. Each extension stops at the far
// limit; it fails when a step no longer moves the tick or the list is full.
bool extend_upward(AxisScale& axis, float step, float limit) {
    while (axis.ticks[axis.tick_count] < limit) {
        const float next = axis.ticks[axis.tick_count] + step;
        if (!(next > axis.ticks[axis.tick_count]) || axis.tick_count == MaxTicks) return false;
        axis.ticks[++axis.tick_count] = next;
    }
    return true;
}

bool extend_downward(AxisScale& axis, float step, float limit) {
    while (axis.ticks[axis.tick_count] > limit) {
        const float next = axis.ticks[axis.tick_count] - step;
        if (!(next < axis.ticks[axis.tick_count]) || axis.tick_count == MaxTicks) return false;
        axis.ticks[++axis.tick_count] = next;
    }
    return true;
}

void reverse_ticks(AxisScale& axis) {
    std::reverse(axis.ticks.begin() + 1, axis.ticks.begin() + 1 + axis.tick_count);
}

void start_ticks(AxisScale& axis, float first) {
    axis.tick_count = 1;
    axis.ticks[1] = first;
}

// The first tick of an offset layout: the limit's whole number of steps.
float whole_steps(float limit, float step) {
    return static_cast<float>(std::trunc(static_cast<double>(limit) / step) * step);
}

// Step, ticks, limits and scale of one layout; false when the ticks do not
// advance, do not fit, or leave no width to scale.
bool lay_out(AxisScale& axis, Axis which, AxisCase axis_case, bool zero_anchored, Range range, int length) {
    const std::string_view step_file = which == Axis::X ? curves::XStepScratchFileName : curves::YStepScratchFileName;
    const bool widen = which == Axis::Y && limits_close(which, range);
    double quotient = (static_cast<double>(range.hi) - range.lo) / TicksPerRange;
    if (zero_anchored && axis_case == PositiveAxis) {
        if (widen) range.hi = static_cast<float>(range.hi * Widening);
        quotient = range.hi / TicksPerRange;
    } else if (zero_anchored && axis_case == NegativeAxis) {
        if (widen) range.lo = static_cast<float>(range.lo * Widening);
        quotient = std::abs(range.lo) / TicksPerRange;
    }
    const float step = round_to_one_digit(static_cast<float>(quotient), step_file);
    axis.tick_step = step;

    bool advanced = true;
    if (axis_case == PositiveAxis) {
        start_ticks(axis, zero_anchored ? 0.0f : whole_steps(range.lo, step));
        advanced = extend_upward(axis, step, range.hi);
        axis.axis_min = axis.ticks[1];
        axis.axis_max = axis.ticks[axis.tick_count];
        axis.offset_flag = zero_anchored ? 0 : 1;
    } else if (axis_case == NegativeAxis) {
        start_ticks(axis, zero_anchored ? 0.0f : whole_steps(range.hi, step));
        advanced = extend_downward(axis, step, range.lo);
        reverse_ticks(axis);
        axis.axis_min = axis.ticks[1];
        axis.axis_max = axis.ticks[axis.tick_count];
        axis.offset_flag = zero_anchored ? 0 : 1;
    } else {
        start_ticks(axis, 0.0f);
        advanced = extend_downward(axis, step, range.lo);
        reverse_ticks(axis);
        axis.ticks[axis.tick_count] = 0.0f;
        advanced = advanced && extend_upward(axis, step, range.hi);
        axis.axis_min = axis.ticks[1];
        axis.axis_max = axis.ticks[axis.tick_count];
    }
    axis.axis_case = axis_case;
    axis.pixels_per_unit =
        static_cast<float>(length / (static_cast<double>(axis.axis_max) - axis.axis_min));
    return advanced && axis.tick_count > 1 && std::isfinite(axis.pixels_per_unit);
}

void scale_axis(AxisScale& axis, Axis which, int length) {
    Range range{axis.axis_min, axis.axis_max};
    const AxisCase axis_case = case_of(range);
    if (which == Axis::Y && axis_case == PositiveAxis && range.lo == 0.0f && range.hi == 0.0f) range.hi = 4.0f;
    const bool zero_anchored = zero_anchored_layout(which, axis_case, range);
    if (lay_out(axis, which, axis_case, zero_anchored, range, length)) return;
    if (axis_case != MixedAxis && !zero_anchored && lay_out(axis, which, axis_case, true, range, length)) return;
    lay_out(axis, which, PositiveAxis, true, Range{0.0f, 4.0f}, length);
}

// The pixel at which the other axis is drawn: the frame edge at the lowest
// tick of a positive axis, at the highest of a negative one, the pixel of 0
// of a mixed one.
void place_origin(AxisScale& axis, std::int32_t lowest_edge, std::int32_t highest_edge, double zero_pixel) {
    if (axis.axis_case == PositiveAxis) {
        axis.origin_pixel = lowest_edge;
    } else if (axis.axis_case == NegativeAxis) {
        axis.origin_pixel = highest_edge;
    } else {
        axis.origin_pixel = truncate_pixel(zero_pixel);
    }
}

}  // namespace

void compute_plot_frame() {
    GraphState& state = graph_state();
    const CanvasConfig& canvas = window_state.canvas_config;
    const PlotFrame frame = plot_frame_for_canvas(canvas.width, canvas.height);
    state.plot_frame = frame;

    const Range y = y_range(state);
    state.y_axis.axis_min = y.lo;
    state.y_axis.axis_max = y.hi;
    const Range x = x_range(state.plot_data);
    state.x_axis.axis_min = x.lo;
    state.x_axis.axis_max = x.hi;

    AxisScale& x_axis = state.x_axis;
    scale_axis(x_axis, Axis::X, frame.right - frame.left);
    place_origin(x_axis, frame.left, frame.right,
                 frame.left + std::abs(x_axis.axis_min) * double{x_axis.pixels_per_unit});
    AxisScale& y_axis = state.y_axis;
    scale_axis(y_axis, Axis::Y, frame.bottom - frame.top);
    place_origin(y_axis, frame.bottom, frame.top, frame.top + double{y_axis.pixels_per_unit} * y_axis.axis_max);
}

}  // namespace graph
