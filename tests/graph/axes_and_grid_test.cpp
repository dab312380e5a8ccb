#include "graph/axes_and_grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph/axis_scaling.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace {

using graph_test::segment;
using graph_test::Segment;

class AxesAndGrid : public graph_test::GraphTest {
protected:
    // A curve over x and y; the scaling of a pass, then the skeleton.
    void draw(std::initializer_list<float> x, std::initializer_list<float> y) {
        graph_test::fill(data().curve_x, x);
        graph_test::fill(data().curve_y, y);
        data().curve_count = static_cast<std::int32_t>(x.size());
        graph::compute_plot_frame();
        backend.clear_calls();
        graph::draw_axes_and_grid();
    }

    std::vector<std::string> labels(const graph::AxisScale& axis) const {
        std::vector<std::string> texts;
        for (int slot = 1; slot <= axis.tick_count; ++slot) texts.emplace_back(axis.tick_labels[slot].view());
        return texts;
    }

    // The lines that stand on the frame's bottom edge and reach down by length.
    std::vector<int> x_ticks_of_length(int bottom, int length) const {
        std::vector<int> columns;
        for (const Segment& line : drawn_lines()) {
            if (line.x1 == line.x2 && line.y1 == bottom && line.y2 == bottom + length) columns.push_back(line.x1);
        }
        return columns;
    }

    bool contains(const Segment& wanted) const {
        const auto lines = drawn_lines();
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    }
};

TEST_F(AxesAndGrid, LabelsAreTheFieldsOfTheirTickValues) {
    draw({0, 10}, {-4, 0});
    EXPECT_EQ(labels(state().x_axis),
              (std::vector<std::string>{"0.00000E+00 ", "0.20000E+01 ", "0.40000E+01 ", "0.60000E+01 ",
                                        "0.80000E+01 ", "0.10000E+02 "}));
    EXPECT_EQ(labels(state().y_axis).front(), "-.400000E+01");
    const auto texts = backend.calls_of("outgtext");
    ASSERT_EQ(texts.size(), 6u + 5u);
    EXPECT_EQ(texts[1].text, "0.20000E+01 ");
    EXPECT_EQ(texts[6].text, "-.400000E+01");
}

TEST_F(AxesAndGrid, NarrowCanvasLabelsInTenCharacters) {
    set_canvas(640, 480);
    draw({0, 10}, {0, 4});
    EXPECT_EQ(labels(state().x_axis).front(), "0.0000E+00  ");
    EXPECT_EQ(labels(state().x_axis).back(), "0.1000E+02  ");
    EXPECT_EQ(labels(state().y_axis).back(), "0.400000E+01");
}

TEST_F(AxesAndGrid, MajorAndMinorTicksDivideTheFrameEvenly) {
    draw({0, 8}, {0, 4});
    ASSERT_EQ(state().x_axis.tick_count, 5);
    const std::vector<int> majors = x_ticks_of_length(424, 7);
    // Three columns per major tick.
    EXPECT_EQ(majors, (std::vector<int>{159, 160, 161, 301, 302, 303, 443, 444, 445, 585, 586, 587, 728, 729, 730}));
    // Ten minor ticks in each of the four intervals, 14.225 pixels apart,
    // the tenth at (or next to) the next major tick.
    const std::vector<int> minors = x_ticks_of_length(424, 5);
    ASSERT_EQ(minors.size(), 40u);
    EXPECT_EQ(minors[0], 174);
    EXPECT_EQ(minors[1], 188);
    EXPECT_EQ(minors[9], 302);
    EXPECT_EQ(minors[39], 728);
    // y: major ticks leftward from left, rows 424 and 65 at the ends.
    EXPECT_TRUE(contains(segment(160, 425, 153, 425)));
    EXPECT_TRUE(contains(segment(160, 65, 153, 65)));
    EXPECT_TRUE(contains(segment(160, 64, 153, 64)));
}

TEST_F(AxesAndGrid, AxisLinesFrameAndLabelPositions) {
    draw({-3, 7}, {0, 4});
    // Mixed x: the y axis line through the pixel of 0, three columns wide.
    const int zero = state().x_axis.origin_pixel;
    ASSERT_EQ(zero, 349);
    const auto lines = drawn_lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], segment(160, 423, 729, 423));
    EXPECT_EQ(lines[1], segment(160, 424, 729, 424));
    EXPECT_EQ(lines[2], segment(160, 425, 729, 425));
    EXPECT_EQ(lines[3], segment(348, 424, 348, 65));
    EXPECT_EQ(lines[4], segment(349, 424, 349, 65));
    EXPECT_EQ(lines[5], segment(350, 424, 350, 65));
    const auto frames = backend.calls_of("rectangle");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].numbers, (std::vector<long>{2, 160, 424, 729, 65}));
    // The x labels stay below the frame, the y labels left of it (a label of
    // 12 cells of 8 pixels as far left as a y label goes).
    const auto texts = backend.calls_of("outgtext");
    EXPECT_EQ(texts[0].numbers[0], 160 - 40);
    EXPECT_EQ(texts[0].numbers[1], 424 + 10);
    EXPECT_EQ(texts[7].numbers[0], 160 - 99);
    EXPECT_EQ(texts[7].numbers[1], 424 - 8);
    EXPECT_EQ(texts[0].detail, "t'Arial'h16");
}

TEST_F(AxesAndGrid, GridDashesEveryTenPixels) {
    state().graph_options.show_grid = 1;
    draw({0, 8}, {0, 4});
    std::vector<Segment> vertical;
    std::vector<Segment> horizontal;
    for (const Segment& line : drawn_lines()) {
        if (line.x1 == 302 && line.x2 == 302 && line.y1 - line.y2 == 2) vertical.push_back(line);
        if (line.y1 == 424 && line.y2 == 424 && line.x2 - line.x1 == 2) horizontal.push_back(line);
    }
    ASSERT_EQ(vertical.size(), 36u);
    EXPECT_EQ(vertical.front(), segment(302, 424, 302, 422));
    EXPECT_EQ(vertical.back(), segment(302, 74, 302, 72));
    ASSERT_EQ(horizontal.size(), 57u);
    EXPECT_EQ(horizontal.front(), segment(160, 424, 162, 424));
    EXPECT_EQ(horizontal.back(), segment(720, 424, 722, 424));
    // Each dash sets black by RGB between its two ends.
    EXPECT_EQ(backend.count("setcolorrgb"), 5u * 36u + 5u * 57u);
}

TEST_F(AxesAndGrid, NoGridWithoutTheOption) {
    draw({0, 8}, {0, 4});
    EXPECT_EQ(backend.count("setcolorrgb"), 0u);
}

TEST_F(AxesAndGrid, SuperzoomSizes) {
    set_canvas(2401, 1801);
    draw({0, 8}, {0, 4});
    const graph::PlotFrame& frame = state().plot_frame;
    EXPECT_EQ(x_ticks_of_length(frame.bottom, 15).size(), 15u);
    EXPECT_EQ(x_ticks_of_length(frame.bottom, 13).size(), 40u);
    const auto texts = backend.calls_of("outgtext");
    EXPECT_EQ(texts[0].numbers[0], frame.left - 105);
    EXPECT_EQ(texts[0].numbers[1], frame.bottom + 30);
    EXPECT_EQ(texts[5].numbers[0], frame.left - 260);
    EXPECT_EQ(texts[5].numbers[1], frame.bottom - 20);
    EXPECT_EQ(texts[0].detail, "t'Arial'h43");
}

// A y label keeps its place when it ends one clear pixel before the major
// ticks, else moves left by as much as its width needs, but not into the
// area of the y axis name. Its width is 12 characters of the window config's
// cell.
struct YLabelPlace {
    int canvas_width;
    int canvas_height;
    int cell_width;
    int start_from_left;
};

TEST_F(AxesAndGrid, YLabelsEndClearOfTheTicks) {
    const YLabelPlace places[] = {
        {800, 600, 6, -90},     // 72 wide, ends at left - 19
        {800, 600, 7, -92},     // 84 wide: ends at left - 9
        {800, 600, 8, -99},     // 96 wide: as far as it may go
        {1001, 750, 7, -92},    // zoom has the normal sizes
        {2401, 1801, 20, -260}, // 240 wide, ends at left - 21
        {2401, 1801, 21, -268}, // 252 wide: ends at left - 17
        {2401, 1801, 24, -276}, // 288 wide: as far as it may go
    };
    for (const YLabelPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place.canvas_width << " wide, cells of " << place.cell_width);
        test_support::RecordingBackend::Options options;
        options.default_font_size = (place.cell_width << 16) | 16;
        test_support::InstalledRecordingBackend cells(options);
        set_canvas(place.canvas_width, place.canvas_height);
        draw({0, 8}, {0, 4});
        const graph::PlotFrame& frame = state().plot_frame;
        const bool superzoom = place.canvas_width == 2401;
        const auto texts = cells.calls_of("outgtext");
        const std::size_t x_labels = static_cast<std::size_t>(state().x_axis.tick_count);
        ASSERT_EQ(texts.size(), x_labels + static_cast<std::size_t>(state().y_axis.tick_count));
        for (std::size_t y_label = x_labels; y_label < texts.size(); ++y_label) {
            EXPECT_EQ(texts[y_label].numbers[0], frame.left + place.start_from_left) << texts[y_label].text;
            EXPECT_EQ(texts[y_label].detail, superzoom ? "t'Arial'h43" : "t'Arial'h16");
        }
        // The rows stay those of the ticks.
        EXPECT_EQ(texts[x_labels].numbers[1], frame.bottom - (superzoom ? 20 : 8));
        EXPECT_EQ(texts.back().numbers[1], frame.top - (superzoom ? 20 : 8));
    }
}

TEST_F(AxesAndGrid, LabelFontFallsThroughTheChain) {
    test_support::RecordingBackend::Options options;
    options.installed_faces = {"Tahoma"};
    test_support::InstalledRecordingBackend tahoma_only(options);
    draw({0, 8}, {0, 4});
    std::vector<std::string> specs;
    for (const auto& call : tahoma_only.calls_of("setfont")) specs.push_back(call.text);
    EXPECT_EQ(specs, (std::vector<std::string>{"t'Arial'h16", "t'times new roman'h17", "t'courier new'h15",
                                               "t'Tahoma'h15"}));
}

}  // namespace
