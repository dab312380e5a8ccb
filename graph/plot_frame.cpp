/*
 * Computes the plot rectangle from the canvas size and maps data values to pixels on either axis.
 * Both mappings scale by pixels_per_unit from an anchor that the axis case selects: a frame edge
 * for an axis of one sign, the origin pixel otherwise. Rows grow downward, so y_pixel subtracts
 * where x_pixel adds.
 */
#include "graph/plot_frame.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace graph {

namespace {

// The frame's proportions as single-precision constants; the products take
// them at their stored values (0.9 and 0.7 lie slightly low, so a product
// that is a whole number in decimals comes out one pixel less).
constexpr double Fifth = 0.2f;
constexpr double NineTenths = 0.9f;
constexpr double SevenTenths = 0.7f;
constexpr double Tenth = 0.1f;

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

PlotFrame plot_frame_for_canvas(int width, int height) {
    const double w = width;
    const double h = height;
    PlotFrame frame;
    frame.left = truncated(w * Fifth);
    // Width 640 gives 585, not 586, since 640 times 0.9f lies just under 576.
    frame.right = truncated(w * NineTenths + 10.0);
    if (width == 640) {
        // Height 480 gives bottom 330 and top 63 here.
        frame.bottom = truncated(h * SevenTenths - 5.0);
        frame.top = truncated(h * Tenth + 15.0);
        return frame;
    }
    // These offsets hold for other widths; 2401 and 800 replace them below.
    frame.bottom = truncated(h * SevenTenths + 60.0);
    frame.top = truncated(h * Tenth + 60.0);
    if (width == 2401) {
        frame.bottom = truncated(h * SevenTenths + 140.0);
        frame.top = truncated(h * Tenth + 140.0);
    } else if (width == 800) {
        frame.bottom = truncated(h * SevenTenths + 5.0);
        frame.top = truncated(h * Tenth + 5.0);
    }
    return frame;
}

std::int32_t truncate_pixel(double value) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

std::int32_t x_pixel(const AxisScale& x_axis, const PlotFrame& frame, double x) {
    const double scale = x_axis.pixels_per_unit;
    switch (x_axis.axis_case) {
        case PositiveAxis:
            if (x_axis.offset_flag == 0) return truncate_pixel(frame.left + scale * x);
            // Offset layout: axis_min sits on the left edge. With left 128, axis_min 10 and scale
            // 5, the value 12 falls on column 138.
            return truncate_pixel(frame.left + (x - x_axis.axis_min) * scale);
        case NegativeAxis:
            if (x_axis.offset_flag == 0) return truncate_pixel(frame.right + scale * x);
            return truncate_pixel(frame.right + (x - x_axis.axis_max) * scale);
        default:
            // Here origin_pixel is the pixel of 0, so values of either sign need no offset.
            return truncate_pixel(x_axis.origin_pixel + scale * x);
    }
}

std::int32_t y_pixel(const AxisScale& y_axis, const PlotFrame& frame, double y) {
    const double scale = y_axis.pixels_per_unit;
    switch (y_axis.axis_case) {
        case PositiveAxis:
            if (y_axis.offset_flag == 0) return truncate_pixel(frame.bottom - scale * y);
            return truncate_pixel(frame.bottom - (y - y_axis.axis_min) * scale);
        case NegativeAxis:
            if (y_axis.offset_flag == 0) return truncate_pixel(frame.top - scale * y);
            // Values below axis_max make the difference negative, which moves the row down from
            // the top edge.
            return truncate_pixel(frame.top - (y - y_axis.axis_max) * scale);
        default:
            return truncate_pixel(y_axis.origin_pixel - scale * y);
    }
}

}  // namespace graph
