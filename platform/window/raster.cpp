#include "platform/window/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

std::uint32_t opaque(RgbColor colour) { return OpaqueAlpha | (colour & 0xFFFFFFu); }

// The largest whole number whose square does not exceed value.
std::uint64_t integer_square_root(std::uint64_t value) {
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
    while (root > 0 && root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

// Half-widths of the ellipse inscribed in a box, row by row, in doubled
// coordinates: with A = x2 - x1 and B = y2 - y1, a pixel (x, y) sits at
// X = 2x - (x1 + x2), Y = 2y - (y1 + y2). The ellipse is the one through the
// outer edges of the box's border pixels, semi-axes A + 1 and B + 1, and a
// pixel belongs to it when its centre lies inside:
//     X² (B + 1)² + Y² (A + 1)² <= (A + 1)² (B + 1)².
// Every row of the box keeps at least its middle pixel (or two) and the middle
// row (or two) the full width, so that a thin ellipse still reaches all four
// edges of its box. The answer is the largest |X| painted in row Y, of the
// same parity as A.
class InscribedEllipse {
public:
    InscribedEllipse(int x1, int y1, int x2, int y2)
        : left_(std::min(x1, x2)), top_(std::min(y1, y2)), span_x_(std::abs(x2 - x1)), span_y_(std::abs(y2 - y1)) {}

    int top() const { return top_; }
    int bottom() const { return top_ + span_y_; }

    // The painted columns of row y, from first to last.
    std::pair<int, int> row(int y) const {
        const long long doubled_y = 2LL * (y - top_) - span_y_;
        const long long half = half_width(std::llabs(doubled_y));
        const long long doubled_centre = 2LL * left_ + span_x_;
        return {static_cast<int>((doubled_centre - half) / 2), static_cast<int>((doubled_centre + half) / 2)};
    }

private:
    long long half_width(long long doubled_y) const {
        const long long parity = span_x_ % 2;
        if (doubled_y <= span_y_ % 2) return span_x_;  // middle row(s)
        using Wide = unsigned __int128;
        const Wide ax = static_cast<Wide>(span_x_ + 1) * static_cast<Wide>(span_x_ + 1);
        const Wide by = static_cast<Wide>(span_y_ + 1) * static_cast<Wide>(span_y_ + 1);
        const Wide y2 = static_cast<Wide>(doubled_y) * static_cast<Wide>(doubled_y);
        const auto limit = static_cast<std::uint64_t>(ax * (by - y2) / by);
        auto x = static_cast<long long>(integer_square_root(limit));
        if ((x - parity) % 2 != 0) --x;
        return std::max(x, parity);
    }

    int left_;
    int top_;
    int span_x_;
    int span_y_;
};

}  // namespace

RasterSurface::RasterSurface(std::uint32_t* pixels, int width, int height, int stride_pixels)
    : pixels_(pixels), width_(std::max(width, 0)), height_(std::max(height, 0)), stride_(stride_pixels) {}

void RasterSurface::clear(RgbColor colour) {
    for (int y = 0; y < height_; ++y) std::fill_n(pixels_ + static_cast<std::ptrdiff_t>(y) * stride_, width_, opaque(colour));
}

void RasterSurface::set_pixel(int x, int y, RgbColor colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = opaque(colour);
}

RgbColor RasterSurface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the surface");
    return pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] & 0xFFFFFFu;
}

void RasterSurface::horizontal_span(int from, int to, int y, RgbColor colour) {
    if (y < 0 || y >= height_) return;
    const int first = std::max(from, 0);
    const int last = std::min(to, width_ - 1);
    if (first > last) return;
    std::fill_n(pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + first, last - first + 1, opaque(colour));
}

// Bresenham's line along its major axis. The end with the smaller major
// coordinate is always the start, and a tie of the error term always steps,
// so a line and its reverse paint the same pixels.
void RasterSurface::line(int x1, int y1, int x2, int y2, RgbColor colour) {
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    int major1 = steep ? y1 : x1, minor1 = steep ? x1 : y1;
    int major2 = steep ? y2 : x2, minor2 = steep ? x2 : y2;
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const long long major_length = major2 - major1;
    const long long minor_length = std::abs(minor2 - minor1);
    const int minor_step = minor2 >= minor1 ? 1 : -1;
    long long error = 2 * minor_length - major_length;
    int minor = minor1;
    for (int major = major1; major <= major2; ++major) {
        if (steep) {
            set_pixel(minor, major, colour);
        } else {
            set_pixel(major, minor, colour);
        }
        if (error >= 0) {
            minor += minor_step;
            error -= 2 * major_length;
        }
        error += 2 * minor_length;
    }
}

void RasterSurface::rectangle(bool filled, int x1, int y1, int x2, int y2, RgbColor colour) {
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        if (filled || y == top || y == bottom) {
            horizontal_span(left, right, y, colour);
        } else {
            set_pixel(left, y, colour);
            set_pixel(right, y, colour);
        }
    }
}

// The outline keeps the pixels of the filled ellipse that have a side
// neighbour outside it: in each row, the pixels that are not also covered by
// both the row above and the row below, plus the row's two ends.
void RasterSurface::ellipse(bool filled, int x1, int y1, int x2, int y2, RgbColor colour) {
    const InscribedEllipse shape(x1, y1, x2, y2);
    for (int y = std::max(shape.top(), 0); y <= std::min(shape.bottom(), height_ - 1); ++y) {
        const auto [first, last] = shape.row(y);
        if (filled || y == shape.top() || y == shape.bottom()) {
            horizontal_span(first, last, y, colour);
            continue;
        }
        const auto above = shape.row(y - 1);
        const auto below = shape.row(y + 1);
        const int inner_first = std::max({above.first, below.first, first + 1});
        const int inner_last = std::min({above.second, below.second, last - 1});
        if (inner_first > inner_last) {
            horizontal_span(first, last, y, colour);
        } else {
            horizontal_span(first, inner_first - 1, y, colour);
            horizontal_span(inner_last + 1, last, y, colour);
        }
    }
}

void RasterSurface::scroll_up(int rows, RgbColor colour) {
    if (rows <= 0) return;
    const int kept = std::max(height_ - rows, 0);
    for (int y = 0; y < kept; ++y) {
        const std::uint32_t* source = pixels_ + static_cast<std::ptrdiff_t>(y + rows) * stride_;
        std::copy_n(source, width_, pixels_ + static_cast<std::ptrdiff_t>(y) * stride_);
    }
    rectangle(true, 0, kept, width_ - 1, height_ - 1, colour);
}

OwnedRaster::OwnedRaster(int width, int height, RgbColor colour)
    : pixels_(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
              opaque(colour)),
      surface_(pixels_.data(), width, height, std::max(width, 0)) {}

}  // namespace platform
