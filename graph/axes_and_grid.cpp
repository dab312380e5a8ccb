#include "graph/axes_and_grid.hpp"

#include <algorithm>

#include "graph/font_chain.hpp"
#include "graph/graph_state.hpp"
#include "graph/pixel_lines.hpp"
#include "graph/scratch_numbers.hpp"
#include "graph/window_state.hpp"
#include "platform/window/graphics.hpp"

namespace graph {

namespace {

constexpr int MinorTicksPerInterval = 10;
constexpr int DashSpacing = 10;
constexpr int DashReach = 2;  // a dash joins a pixel to the one 2 further on: 3 pixels

// Tick lengths, label offsets from the tick's pixel and label font, by canvas.
struct SkeletonSizes {
    int major_tick;
    int minor_tick;
    int x_label_dx;
    int x_label_dy;  // from bottom
    int y_label_dx;  // from left
    int y_label_dy;
    // From left: the farthest start a wide y label may take, just right of
    // the area cleared for the y axis name.
    int y_label_farthest_dx;
    FaceHeights label_font;
};

constexpr SkeletonSizes NormalSizes{7, 5, -40, 10, -90, -8, -99, TickLabelHeights};
constexpr SkeletonSizes SuperzoomSizes{15, 13, -105, 30, -260, -20, -276, LargeTextHeights};

void draw_axis_lines(const PlotFrame& frame, const AxisScale& x_axis, const AxisScale& y_axis) {
    for (int offset = -1; offset <= 1; ++offset) {
        const std::int64_t y = std::int64_t{y_axis.origin_pixel} + offset;
        draw_line(frame.left, y, frame.right, y);
    }
    for (int offset = -1; offset <= 1; ++offset) {
        const std::int64_t x = std::int64_t{x_axis.origin_pixel} + offset;
        draw_line(x, frame.bottom, x, frame.top);
    }
    platform::rectangle(platform::GborderOnly, coordinate16(frame.left), coordinate16(frame.bottom),
                        coordinate16(frame.right), coordinate16(frame.top));
}

void draw_label(std::int64_t x, std::int64_t y, const TickLabel& label) {
    platform::moveto(coordinate16(x), coordinate16(y));
    platform::outgtext(label.view());
}

// The column where a y label starts: its usual place, or further left by as
// much as its drawn width needs to end one clear pixel before the major
// ticks, but not into the area of the y axis name.
std::int64_t y_label_start(const PlotFrame& frame, const SkeletonSizes& sizes, const TickLabel& label) {
    const std::int64_t left = frame.left;
    // One clear column between the label's ink and the major ticks.
    const std::int64_t last_ink_column = left - sizes.major_tick - 2;
    const std::int64_t fitting_start = last_ink_column + 1 - platform::getgtextextent(label.trimmed());
    return std::max(left + sizes.y_label_farthest_dx, std::min(left + sizes.y_label_dx, fitting_start));
}

// The spacing of the minor ticks: a tenth of one tick interval.
float minor_spacing(int length, int tick_count) {
    if (tick_count <= 1) return 0.0f;
    return static_cast<float>(static_cast<double>(length) / (MinorTicksPerInterval * tick_count - MinorTicksPerInterval));
}

// The pixel of major tick j + 1: the frame divided evenly into tick_count − 1
// intervals.
float tick_position(int start, int length, int j, int tick_count, int direction) {
    return static_cast<float>(start + direction * (static_cast<double>(j) * length / (tick_count - 1)));
}

void draw_x_ticks(const PlotFrame& frame, const AxisScale& x_axis, const SkeletonSizes& sizes, bool grid) {
    const int count = x_axis.tick_count;
    const int length = frame.right - frame.left;
    const float spacing = minor_spacing(length, count);
    std::int64_t tx = frame.left;
    for (int j = 1; j <= count; ++j) {
        for (int offset = -1; offset <= 1; ++offset) {
            draw_line(tx + offset, frame.bottom, tx + offset, std::int64_t{frame.bottom} + sizes.major_tick);
        }
        if (grid) {
            const int dashes = (frame.bottom - frame.top + DashSpacing) / DashSpacing;
            for (int m = 0; m < dashes; ++m) {
                const std::int64_t y = std::int64_t{frame.bottom} - DashSpacing * m;
                platform::moveto(coordinate16(tx), coordinate16(y));
                platform::setcolorrgb(0x000000);
                platform::lineto(coordinate16(tx), coordinate16(y - DashReach));
            }
        }
        if (j != count) {
            float minor = static_cast<float>(tx);
            for (int k = 0; k < MinorTicksPerInterval; ++k) {
                minor = minor + spacing;
                const std::int64_t px = truncate_pixel(minor);
                draw_line(px, frame.bottom, px, std::int64_t{frame.bottom} + sizes.minor_tick);
            }
        }
        draw_label(tx + sizes.x_label_dx, std::int64_t{frame.bottom} + sizes.x_label_dy, x_axis.tick_labels[j]);
        if (j != count) tx = truncate_pixel(tick_position(frame.left, length, j, count, +1));
    }
}

void draw_y_ticks(const PlotFrame& frame, const AxisScale& y_axis, const SkeletonSizes& sizes, bool grid) {
    const int count = y_axis.tick_count;
    const int length = frame.bottom - frame.top;
    const float spacing = minor_spacing(length, count);
    std::int64_t ty = frame.bottom;
    for (int j = 1; j <= count; ++j) {
        for (int offset = 1; offset >= -1; --offset) {
            draw_line(frame.left, ty + offset, std::int64_t{frame.left} - sizes.major_tick, ty + offset);
        }
        if (grid) {
            const int dashes = (frame.right - frame.left + DashSpacing) / DashSpacing;
            for (int m = 0; m < dashes; ++m) {
                const std::int64_t x = std::int64_t{frame.left} + DashSpacing * m;
                platform::moveto(coordinate16(x), coordinate16(ty));
                platform::setcolorrgb(0x000000);
                platform::lineto(coordinate16(x + DashReach), coordinate16(ty));
            }
        }
        if (j != count) {
            float minor = static_cast<float>(ty);
            for (int k = 0; k < MinorTicksPerInterval; ++k) {
                minor = minor - spacing;
                const std::int64_t py = truncate_pixel(minor);
                draw_line(frame.left, py, std::int64_t{frame.left} - sizes.minor_tick, py);
            }
        }
        const TickLabel& label = y_axis.tick_labels[j];
        draw_label(y_label_start(frame, sizes, label), ty + sizes.y_label_dy, label);
        if (j != count) ty = truncate_pixel(tick_position(frame.bottom, length, j, count, -1));
    }
}

}  // namespace

void draw_axes_and_grid() {
    GraphState& state = graph_state();
    const int width = window_state.canvas_config.width;
    const SkeletonSizes& sizes = zoom_level(width) == ZoomLevel::Superzoom ? SuperzoomSizes : NormalSizes;
    const bool grid = state.graph_options.show_grid == 1;

    platform::setcolor(0);
    write_tick_values(state.x_axis, state.y_axis, width);
    draw_axis_lines(state.plot_frame, state.x_axis, state.y_axis);
    platform::setcolor(0);
    read_tick_labels(state.x_axis, state.y_axis);
    select_font(sizes.label_font);
    draw_x_ticks(state.plot_frame, state.x_axis, sizes, grid);
    draw_y_ticks(state.plot_frame, state.y_axis, sizes, grid);
}

}  // namespace graph
