/*
 * Joins the drawing state to the pixels: an operation takes its colours and position from state_,
 * paints through the raster and keeps the two in step. Nothing here locks or repaints. Colours,
 * palette and text rotation outlive both clear and renew.
 */
#include "platform/window/drawing_surface.hpp"

#include <algorithm>

namespace platform {

namespace {

// Whether RECTANGLE and ELLIPSE take the control.
bool is_figure_control(std::int16_t control) { return control == GfillInterior || control == GborderOnly; }

}  // namespace

DrawingSurface::DrawingSurface(int width, int height)
    : raster_(std::make_unique<OwnedRaster>(width, height, state_.background())) {}

// Replaces the raster, so pointers obtained earlier from pixels() no longer hold.
void DrawingSurface::renew(int width, int height) {
    raster_ = std::make_unique<OwnedRaster>(width, height, state_.background());
    state_.renewed();
}

void DrawingSurface::clear() {
    raster().clear(state_.background());
    state_.cleared();
}

std::int16_t DrawingSurface::line_to(XYCoord end) {
    // The state moves to the end and hands back the old position, which is where the line starts.
    const XYCoord from = state_.line_to(end);
    raster().line(from.x, from.y, end.x, end.y, state_.colour());
    return 1;
}

std::int16_t DrawingSurface::rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                       std::int16_t y2) {
    return closed_figure(&RasterSurface::rectangle, control, x1, y1, x2, y2);
}

std::int16_t DrawingSurface::ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                     std::int16_t y2) {
    return closed_figure(&RasterSurface::ellipse, control, x1, y1, x2, y2);
}

std::int16_t DrawingSurface::closed_figure(Figure figure, std::int16_t control, std::int16_t x1, std::int16_t y1,
                                           std::int16_t x2, std::int16_t y2) {
    // Checked before painting, so a refused control leaves the pixels untouched.
    if (!is_figure_control(control)) return 0;
    (raster().*figure)(control == GfillInterior, x1, y1, x2, y2, state_.colour());
    return 1;
}

DrawingSurface::OutputBand DrawingSurface::next_output_band(int line_height) {
    // At least 1, since the height is divided by it. With height 40 and line_height 16 there are 2
    // lines; the third one written scrolls the surface and fills rows 16 to 31.
    const int band_height = std::max(line_height, 1);
    const DrawingState::OutputLine next = state_.next_output_line(height() / band_height);
    if (next.scrolled) raster().scroll_up(band_height, state_.background());
    const int top = next.line * band_height;
    raster().rectangle(true, 0, top, width() - 1, top + band_height - 1, state_.background());
    return {next.line, top};
}

}  // namespace platform
