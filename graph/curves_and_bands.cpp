/*
 * Turns up to five pairs of series into thick polylines. draw_curves_and_bands describes the lines
 * in a table, and draw_line_group takes them in order, choosing colour and thickness and scaling
 * points to pixels, so a later line paints over an earlier one where they cross. The plot frame
 * and axis scales must be computed beforehand, because the pixel functions work from them.
 */
#include "graph/curves_and_bands.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "graph/graph_kind.hpp"
#include "graph/graph_state.hpp"
#include "graph/pixel_lines.hpp"
#include "graph/points.hpp"
#include "graph/window_state.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/process.hpp"

namespace graph {

namespace {

using platform::PaletteBlack;
using platform::PaletteBlue;
using platform::PalettePurple;
using platform::PaletteRed;

// Thickening radius by zoom level.
struct Radii {
    int normal;
    int zoom;
    int superzoom;
};

// One polyline through consecutive points of a series of the plot data.
struct LineGroup {
    bool drawn;
    // The series are references into the plot data, so a group must not outlive the state it was
    // built from.
    const Series& x;
    const Series& y;
    std::int32_t count;
    bool dashed;                             // odd-numbered segments only
    std::optional<std::int16_t> tool_colour;  // with tool_line_colours in a graph without points
    std::int16_t fit_colour;                  // with fit_line_colours
    Radii radii;
};

int thickening_radius(const Radii& radii, ZoomLevel level) {
    switch (level) {
        case ZoomLevel::Zoom:
            return radii.zoom;
        case ZoomLevel::Superzoom:
            return radii.superzoom;
        default:
            return radii.normal;
    }
}

void choose_colour(const LineGroup& group, const GraphState& state) {
    const GraphOptions& options = state.graph_options;
    platform::setcolor(PaletteBlack);
    if (group.tool_colour && graph_kind(state.plot_data.point_count) == GraphKind::ToolGraph &&
        options.tool_line_colours == 1) {
        platform::setcolor(*group.tool_colour);
    }
    // Set last, so it wins over the tool colour: with both options at 1, the upper band of a tool
    // graph is blue instead of red.
    if (options.fit_line_colours == 1) platform::setcolor(group.fit_colour);
}

// The segment, then for j = 1 to the radius four copies moved by j: down,
// left, right, up.
void draw_thick_segment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int radius) {
    draw_line(x1, y1, x2, y2);
    // A radius r gives 1 + 4r lines: 0 leaves the bare segment, 3 gives 13. The copies spread as a
    // plus sign around each end, not as a filled square.
    for (int j = 1; j <= radius; ++j) {
        draw_line(x1, y1 + j, x2, y2 + j);
        draw_line(x1 - j, y1, x2 - j, y2);
        draw_line(x1 + j, y1, x2 + j, y2);
        draw_line(x1, y1 - j, x2, y2 - j);
    }
}

void draw_line_group(const LineGroup& group, const GraphState& state, ZoomLevel level) {
    if (!group.drawn) return;
    // One pause for each group drawn; a hidden group has already returned and adds no delay.
    platform::sleepqq(GroupPause);
    choose_colour(group, state);
    const int radius = thickening_radius(group.radii, level);
    // Slots count from 1 and the loop reads slot i + 1, so this cap keeps the last read at
    // MaxCurvePoints. A count of 0 or 1 draws no segment.
    const int count = std::min(group.count, MaxCurvePoints);
    for (int i = 1; i <= count - 1; ++i) {
        // 41 points make 40 segments, of which the 20 with odd i are drawn; the dash length
        // therefore follows the spacing of the points.
        if (group.dashed && i % 2 == 0) continue;
        const std::int64_t x1 = x_pixel(state.x_axis, state.plot_frame, group.x[i]);
        const std::int64_t y1 = y_pixel(state.y_axis, state.plot_frame, group.y[i]);
        const std::int64_t x2 = x_pixel(state.x_axis, state.plot_frame, group.x[i + 1]);
        const std::int64_t y2 = y_pixel(state.y_axis, state.plot_frame, group.y[i + 1]);
        draw_thick_segment(x1, y1, x2, y2, radius);
    }
}

}  // namespace

void draw_curves_and_bands() {
    const GraphState& state = graph_state();
    const PlotData& data = state.plot_data;
    const GraphOptions& options = state.graph_options;
    const bool with_points = graph_kind(data.point_count) == GraphKind::FitGraph;
    const bool upper = options.show_upper_band == 1;
    const bool lower = options.show_lower_band == 1;
    // At superzoom the bands of a graph without points match the curve's radius of 3; with points
    // they stay one step thinner.
    const Radii band_radii{0, 1, with_points ? 2 : 3};
    const Radii prediction_radii{0, 1, 2};

    // One flag governs both the confidence and the prediction line of its side. The prediction
    // lines need data points, and the tool colour applies without them, so theirs is left empty.
    const std::array<LineGroup, 5> groups{{
        {true, data.curve_x, data.curve_y, data.curve_count, false, PalettePurple, PalettePurple, Radii{0, 1, 3}},
        {upper, data.upper_x, data.upper_confidence, data.upper_count, false, PaletteRed, PaletteBlue, band_radii},
        {lower, data.lower_x, data.lower_confidence, data.lower_count, false, PaletteBlue, PaletteBlue, band_radii},
        {upper && with_points, data.upper_x, data.upper_prediction, data.upper_count, true, std::nullopt, PaletteRed,
         prediction_radii},
        {lower && with_points, data.lower_x, data.lower_prediction, data.lower_count, true, std::nullopt, PaletteRed,
         prediction_radii},
    }};
    const ZoomLevel level = zoom_level(window_state.canvas_config.width);
    for (const LineGroup& group : groups) draw_line_group(group, state, level);
}

}  // namespace graph
