/*
 * Brings 64-bit pixel positions into the 16-bit coordinates that moveto and lineto take. A line
 * with both ends inside the plane goes through unchanged. Any other is cut at the four boundaries
 * in turn, with enter and leave marking the fraction of the line still inside.
 */
#include "graph/pixel_lines.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/window/graphics.hpp"

namespace graph {

namespace {

constexpr std::int64_t Lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int16_t>::max();

bool within_plane(std::int64_t value) { return value >= Lowest && value <= Highest; }

// One boundary of the parametric cut of a line (Liang-Barsky): p is the
// line's motion toward the boundary, q the room left to it.
bool cut(double p, double q, double& enter, double& leave) {
    // A line parallel to the boundary never crosses it, so the sign of q alone decides; this also
    // keeps the division below from a zero p.
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
        if (t > leave) return false;
        enter = std::max(enter, t);
    } else {
        // For x from 0 to 65534 the right boundary has p = 65534 and q = 32767, so leave drops to
        // 0.5 and the line ends at column 32767.
        if (t < enter) return false;
        leave = std::min(leave, t);
    }
    return true;
}

// A computed cut point may miss the limit by a rounding error; coordinate16 brings it back.
std::int16_t nearest_coordinate(double value) {
    return coordinate16(static_cast<std::int64_t>(std::llround(value)));
}

}  // namespace

std::int16_t coordinate16(std::int64_t pixel) { return platform::pixel16(std::clamp(pixel, Lowest, Highest)); }

void draw_line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (within_plane(x1) && within_plane(y1) && within_plane(x2) && within_plane(y2)) {
        platform::moveto(platform::pixel16(x1), platform::pixel16(y1));
        platform::lineto(platform::pixel16(x2), platform::pixel16(y2));
        return;
    }
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    double enter = 0.0;
    double leave = 1.0;
    const bool visible = cut(-dx, static_cast<double>(x1 - Lowest), enter, leave) &&
                         cut(dx, static_cast<double>(Highest - x1), enter, leave) &&
                         cut(-dy, static_cast<double>(y1 - Lowest), enter, leave) &&
                         cut(dy, static_cast<double>(Highest - y1), enter, leave);
    if (!visible) return;
    platform::moveto(nearest_coordinate(x1 + enter * dx), nearest_coordinate(y1 + enter * dy));
    platform::lineto(nearest_coordinate(x1 + leave * dx), nearest_coordinate(y1 + leave * dy));
}

}  // namespace graph
