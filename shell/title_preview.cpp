/*
 * Turns a set of points into a small scatter plot in three stages: the end values become label
 * texts, each axis gets a case, a scale and an origin pixel from its smallest and largest value,
 * and the lines, labels and dots are drawn from those. Both axes go through fit_axis, and pixel_of
 * repeats its choice between an axis from 0 and an offset one, so the two have to change together.
 * Colour is carried over from one drawing step to the next rather than passed.
 */
#include "shell/title_preview.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "curves/fit_directory_files.hpp"
#include "graph/plot_frame.hpp"
#include "platform/files/directories.hpp"
#include "platform/files/field_formats.hpp"
#include "platform/files/list_items.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/window/graphics.hpp"
#include "shell/title_drawing.hpp"

namespace shell {

namespace {

using platform::PaletteBlack;
using platform::PaletteBlue;
// Stands where an axis starts at 0 or crosses it, in place of a data value.
constexpr std::string_view ZeroLabel = ".000E+00";
using curves::LabelScratchFileName;

using Label = platform::FixedText<9>;

struct Labels {
    Label x_first, x_last, y_min, y_max;
};

// Positive takes in a minimum of 0 and Negative a maximum of 0; Mixed is left for values strictly
// on both sides.
enum class Sign { Positive, Negative, Mixed };

// One axis of the preview: where its values start and how many pixels one
// unit takes.
struct PreviewAxis {
    Sign sign = Sign::Positive;
    bool from_zero = true;
    float scale = 0.0f;
    int origin = 0;     // the pixel of the other axis' line
    float anchor = 0.0f;  // the value at the origin of an offset axis
};

// A span of 0 gives the scale 0 instead of a division by zero.
float divided(int pixels, float span) { return span == 0.0f ? 0.0f : static_cast<float>(pixels) / span; }

// The rules that both axes share: the case, whether the axis starts at 0,
// and the scale over the axis' length in pixels. An offset positive axis
// starts at first_anchor, an offset negative one at last_anchor.
PreviewAxis fit_axis(float min, float max, int pixels, float first_anchor, float last_anchor) {
    PreviewAxis axis;
    if (min >= 0.0f) {
        axis.sign = Sign::Positive;
        // An axis is offset when its values keep to the upper half of the range from 0: 6 to 10 is
        // offset and scaled over 4, while 4 to 10 starts at 0 and is scaled over 10. Equal values
        // above 0 also start at 0 and land at the far end of the axis.
        axis.from_zero = min == max || min < max * 0.5f;
        axis.scale = axis.from_zero ? divided(pixels, max) : divided(pixels, max - min);
        axis.anchor = first_anchor;
    } else if (max <= 0.0f) {
        axis.sign = Sign::Negative;
        // The mirror image, except for equal values: -10 to -6 is offset because -12 <= -10, -10
        // to -4 starts at 0, and equal values are offset with a span of 0, so they sit on the
        // origin.
        axis.from_zero = !(min == max || max * 2.0f <= min);
        axis.scale = axis.from_zero ? divided(pixels, std::fabs(min)) : divided(pixels, std::fabs(max - min));
        axis.anchor = last_anchor;
    } else {
        axis.sign = Sign::Mixed;
        axis.from_zero = true;
        axis.scale = divided(pixels, max - min);
    }
    return axis;
}

// The anchors are the x of the first and last points in the order given, the same two values that
// label the ends of the axis.
PreviewAxis across_axis(std::span<const PreviewPoint> points, float min, float max, const PreviewBox& box) {
    PreviewAxis axis = fit_axis(min, max, box.right - box.left, points.front().x, points.back().x);
    switch (axis.sign) {
        case Sign::Positive: axis.origin = box.left; break;
        case Sign::Negative: axis.origin = box.right; break;
        case Sign::Mixed:
            axis.origin = graph::truncate_pixel(static_cast<float>(box.left) + std::fabs(min) * axis.scale);
            break;
    }
    return axis;
}

PreviewAxis up_axis(float min, float max, const PreviewBox& box) {
    PreviewAxis axis = fit_axis(min, max, box.bottom - box.top, min, max);
    switch (axis.sign) {
        case Sign::Positive: axis.origin = box.bottom; break;
        case Sign::Negative: axis.origin = box.top; break;
        // Pixels grow downward, so the X line lies below the top edge by the height of the largest
        // value.
        case Sign::Mixed: axis.origin = graph::truncate_pixel(static_cast<float>(box.top) + axis.scale * max); break;
    }
    return axis;
}

// The pixel of a value; direction +1 across (right), -1 up.
int pixel_of(const PreviewAxis& axis, float value, float direction) {
    // The origin pixel stands for 0 here, but for the anchor on an offset axis, where the anchor
    // is subtracted first. With 6 to 10 over 400 pixels the scale is 100, and 7 lies 100 pixels
    // from the origin.
    if (axis.sign == Sign::Mixed || axis.from_zero) {
        return graph::truncate_pixel(static_cast<float>(axis.origin) + direction * (axis.scale * value));
    }
    return graph::truncate_pixel(static_cast<float>(axis.origin) + direction * ((value - axis.anchor) * axis.scale));
}

// The four label texts through the scratch file: each pair written in
// E9.1, 2X, E9.1, read back as two texts.
Labels label_texts(float x_first, float x_last, float y_min, float y_max) {
    platform::TextFile file;
    file.open(LabelScratchFileName, platform::OpenMode::CreateForWriting);
    file.write_record(platform::format_e(x_first, 9, 1) + "  " + platform::format_e(x_last, 9, 1));
    file.write_record(platform::format_e(y_min, 9, 1) + "  " + platform::format_e(y_max, 9, 1));
    // The records have to be written out and the file released before it is opened again under the
    // same name.
    file.close();
    Labels labels;
    file.open(LabelScratchFileName, platform::OpenMode::CreateIfMissing);
    // One list read for each record: the two blanks between the fields part the texts, and a Label
    // has room for the 9 characters of a field.
    file.read_list({platform::TextTarget{labels.x_first.span()}, platform::TextTarget{labels.x_last.span()}});
    file.read_list({platform::TextTarget{labels.y_min.span()}, platform::TextTarget{labels.y_max.span()}});
    file.close();
    platform::delfilesqq(LabelScratchFileName);
    return labels;
}

void draw_axes(const PreviewAxis& across, const PreviewAxis& up, const PreviewBox& box) {
    platform::setcolor(PaletteBlack);
    select_first_font({"t'Arial'h17", "t'times new roman'h17", "t'courier new'h17", "t'Tahoma'h17",
                       "t'CAC FUTURA CASUAL'h17"});
    // Three lines side by side make the axis three pixels thick, and each letter drawn twice, one
    // pixel apart, looks bold.
    for (int k = -1; k <= 1; ++k) line_in(PaletteBlack, box.left, up.origin + k, box.right, up.origin + k);
    text_at(box.right + 10, up.origin - 8, "X");
    text_at(box.right + 11, up.origin - 8, "X");
    for (int k = -1; k <= 1; ++k) line_in(PaletteBlack, across.origin + k, box.bottom, across.origin + k, box.top);
    text_at(across.origin - 4, box.top - 21, "Y");
    text_at(across.origin - 3, box.top - 21, "Y");
    platform::rectangle(platform::GborderOnly, platform::pixel16(box.left), platform::pixel16(box.bottom),
                        platform::pixel16(box.right), platform::pixel16(box.top));
}

// The text colour is the black that draw_axes left, so this has to run after it.
void draw_labels(const PreviewAxis& across, const PreviewAxis& up, const Labels& labels, const PreviewBox& box) {
    select_first_font({"t'Arial'h15", "t'times new roman'h15", "t'courier new'h15", "t'Tahoma'h15",
                       "t'CAC FUTURA CASUAL'h15"});
    const int across_y = box.bottom + 10;
    const int left_x = box.left - 30;
    const int right_x = box.right - 35;
    switch (across.sign) {
        case Sign::Positive:
            text_at(left_x, across_y, across.from_zero ? ZeroLabel : labels.x_first.view());
            text_at(right_x, across_y, labels.x_last.view());
            break;
        case Sign::Negative:
            text_at(right_x, across_y, across.from_zero ? ZeroLabel : labels.x_last.view());
            text_at(left_x, across_y, labels.x_first.view());
            break;
        case Sign::Mixed:
            text_at(left_x, across_y, labels.x_first.view());
            // The zero label appears only when its start is more than 60 pixels from the starts of
            // both end labels. The left one is origin - left away, the right one (right - 35) -
            // (origin - 30) = right - 5 - origin.
            if (across.origin - box.left > 60 && box.right - 5 - across.origin > 60) {
                text_at(across.origin - 30, across_y, ZeroLabel);
            }
            text_at(right_x, across_y, labels.x_last.view());
            break;
    }
    const int up_x = box.left - 60;
    const int bottom_y = box.bottom - 8;
    const int top_y = box.top - 8;
    switch (up.sign) {
        case Sign::Positive:
            text_at(up_x, bottom_y, up.from_zero ? ZeroLabel : labels.y_min.view());
            text_at(up_x, top_y, labels.y_max.view());
            break;
        case Sign::Negative:
            text_at(up_x, top_y, up.from_zero ? ZeroLabel : labels.y_max.view());
            text_at(up_x, bottom_y, labels.y_min.view());
            break;
        case Sign::Mixed:
            text_at(up_x, bottom_y, labels.y_min.view());
            // The three labels are all raised by 8 pixels, so the distances from the origin to the
            // edges are those between the labels; at 16 or less the zero label is left out.
            if (box.bottom - up.origin > 16 && up.origin - box.top > 16) text_at(up_x, up.origin - 8, ZeroLabel);
            text_at(up_x, top_y, labels.y_max.view());
            break;
    }
}

}  // namespace

// Needs at least one point, since the ends and the extremes are read without a check.
void draw_preview(std::span<const PreviewPoint> points, const PreviewBox& box) {
    const auto [x_min, x_max] = std::minmax_element(points.begin(), points.end(),
                                                    [](const PreviewPoint& a, const PreviewPoint& b) { return a.x < b.x; });
    const auto [y_min, y_max] = std::minmax_element(points.begin(), points.end(),
                                                    [](const PreviewPoint& a, const PreviewPoint& b) { return a.y < b.y; });
    const Labels labels = label_texts(points.front().x, points.back().x, y_min->y, y_max->y);
    const PreviewAxis across = across_axis(points, x_min->x, x_max->x, box);
    const PreviewAxis up = up_axis(y_min->y, y_max->y, box);
    draw_axes(across, up, box);
    draw_labels(across, up, labels, box);
    // Set after the black axes and labels, so that only the dots are blue; they are drawn last and
    // lie over the axis lines.
    platform::setcolor(PaletteBlue);
    for (const PreviewPoint& point : points) {
        const int px = pixel_of(across, point.x, 1.0f);
        const int py = pixel_of(up, point.y, -1.0f);
        platform::ellipse(platform::GfillInterior, platform::pixel16(px - 2), platform::pixel16(py - 2),
                          platform::pixel16(px + 2), platform::pixel16(py + 2));
    }
}

}  // namespace shell
