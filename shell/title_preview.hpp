#pragma once

// The title panel's scatter preview of the data points inside its box.

#include <span>

namespace shell {

struct PreviewPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Pixel edges of the box's plot area: left to right across, bottom to top up.
struct PreviewBox {
    int left;
    int right;
    int top;
    int bottom;
};

// Axes, labels and points of two or more points. An axis whose values
// leave no span to divide by (all equal where the scale divides by their
// span) gets the scale 0: its points lie on its origin.
void draw_preview(std::span<const PreviewPoint> points, const PreviewBox& box);

}  // namespace shell
