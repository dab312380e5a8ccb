#pragma once

// The one rasteriser of the window layer: the drawing surface of both
// backends paints lines, rectangles and ellipses and scrolls with it.
// Pixels are 0xFFRRGGBB words, rows top to bottom; whatever falls outside
// the surface is not painted.

#include <cstdint>
#include <vector>

#include "platform/window/colours.hpp"

namespace platform {

class RasterSurface {
public:
    // Paints into memory owned elsewhere (a QImage of format RGB32);
    // stride_pixels is the distance between rows in pixels.
    RasterSurface(std::uint32_t* pixels, int width, int height, int stride_pixels);

    int width() const { return width_; }
    int height() const { return height_; }

    void clear(RgbColor colour);
    void set_pixel(int x, int y, RgbColor colour);
    RgbColor pixel(int x, int y) const;

    // One-pixel solid line, both end points painted.
    void line(int x1, int y1, int x2, int y2, RgbColor colour);
    // The rectangle with the two corners (in either order), edges included.
    void rectangle(bool filled, int x1, int y1, int x2, int y2, RgbColor colour);
    // The ellipse inscribed in the box with the two corners, edges included.
    void ellipse(bool filled, int x1, int y1, int x2, int y2, RgbColor colour);
    // Every row moves up by rows (the top ones leave the surface) and the
    // rows left free at the bottom take the colour; a scroll by the height
    // or more leaves the whole surface in the colour, one by 0 or less
    // changes nothing.
    void scroll_up(int rows, RgbColor colour);

private:
    // Row y from column from to column to (from <= to), clipped.
    void horizontal_span(int from, int to, int y, RgbColor colour);

    std::uint32_t* pixels_;
    int width_;
    int height_;
    int stride_;
};

// A surface that owns its pixels, width words a row.
class OwnedRaster {
public:
    OwnedRaster(int width, int height, RgbColor colour = 0x000000);
    OwnedRaster(const OwnedRaster&) = delete;
    OwnedRaster& operator=(const OwnedRaster&) = delete;

    RasterSurface& surface() { return surface_; }
    const RasterSurface& surface() const { return surface_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t* data() { return pixels_.data(); }

private:
    std::vector<std::uint32_t> pixels_;
    RasterSurface surface_;
};

}  // namespace platform
