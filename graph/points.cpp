/*
 * Draws the data points one after another: the disc, then its error bar over it, then a pause.
 * Superzoom takes larger sizes and leaves out the pause after each point, though not the one
 * before the group. Positions come from the axis scales and the plot frame in graph_state, so both
 * must be set before draw_points runs.
 */
#include "graph/points.hpp"

#include <algorithm>

#include "graph/graph_state.hpp"
#include "graph/pixel_lines.hpp"
#include "graph/window_state.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/process.hpp"

namespace graph {

namespace {

constexpr platform::RgbColor Black = 0x000000;

// Marker and error-bar sizes: Zoom draws as Normal.
struct PointSizes {
    int marker_half_size;  // the disc's box around the point's pixel
    bool wide_bars;        // three bar columns and the outer caps of 7 pixels
};

constexpr PointSizes NormalPoints{2, false};
constexpr PointSizes SuperzoomPoints{7, true};

constexpr int CapHalfWidth = 1;
// From px - 3 to px + 3 makes the 7 pixels of the wide cap.
constexpr int WideCapHalfWidth = 3;

void draw_cap(std::int64_t px, std::int64_t y, int half_width) { draw_line(px - half_width, y, px + half_width, y); }

// Both ends are formed in double precision from the single-precision values.
void draw_error_bar(const GraphState& state, int point, std::int64_t px, const PointSizes& sizes) {
    const PlotData& data = state.plot_data;
    const double y = data.data_y[point];
    const double error = data.data_error[point];
    // Rows grow downward, so adding the error gives the upper end. With an error of 0 both ends
    // fall on the point's own row.
    const std::int64_t yt = y_pixel(state.y_axis, state.plot_frame, y + error);
    draw_cap(px, yt, CapHalfWidth);
    if (sizes.wide_bars) draw_cap(px, yt, WideCapHalfWidth);
    const std::int64_t yb = y_pixel(state.y_axis, state.plot_frame, y - error);
    draw_line(px, yt, px, yb);
    draw_cap(px, yb, CapHalfWidth);
    if (sizes.wide_bars) {
        draw_cap(px, yb, WideCapHalfWidth);
        // With the centre line these make the three columns of a wide bar.
        draw_line(px - 1, yt, px - 1, yb);
        draw_line(px + 1, yt, px + 1, yb);
    }
}

}  // namespace

// More points get shorter pauses, which limits the total wait: 25 points add up to 2500, 26 points
// to 1300.
std::uint32_t point_pause(std::int32_t point_count) {
    if (point_count <= 25) return 100;
    if (point_count <= 50) return 50;
    if (point_count <= 100) return 25;
    if (point_count <= 250) return 10;
    return 5;
}

void draw_points() {
    const GraphState& state = graph_state();
    const bool superzoom = zoom_level(window_state.canvas_config.width) == ZoomLevel::Superzoom;
    const PointSizes& sizes = superzoom ? SuperzoomPoints : NormalPoints;

    platform::sleepqq(GroupPause);
    platform::setcolorrgb(Black);
    const PlotData& data = state.plot_data;
    // Keeps the loop within the slots of the series.
    const int count = std::min(data.point_count, MaxCurvePoints);
    for (int point = 1; point <= count; ++point) {
        const std::int64_t px = x_pixel(state.x_axis, state.plot_frame, data.data_x[point]);
        const std::int64_t py = y_pixel(state.y_axis, state.plot_frame, data.data_y[point]);
        const int half = sizes.marker_half_size;
        // Each corner is limited on its own: for px = 40000 both columns become 32767, so the box
        // shrinks to no width instead of wrapping round to the other side.
        platform::ellipse(platform::GfillInterior, coordinate16(px - half), coordinate16(py - half),
                          coordinate16(px + half), coordinate16(py + half));
        if (state.graph_options.show_error_bars == 1) draw_error_bar(state, point, px, sizes);
        if (!superzoom) platform::sleepqq(point_pause(data.point_count));
    }
}

}  // namespace graph
