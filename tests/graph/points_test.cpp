/*
 * Checks what draw_points puts on the canvas for the data points: the discs, the error bars and
 * the pauses between points, on canvases of normal, zoom and superzoom size. Each drawing test
 * fills the plot data, lets scale_and_draw work out the frame and draw, and then reads the
 * recorded calls or the pixels. Expected positions are either worked out by hand for the 800 x 600
 * canvas or taken from x_pixel and y_pixel, which need the frame to be computed first.
 */
#include "graph/points.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "graph/axis_scaling.hpp"
#include "platform/window/graphics.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace {

using graph_test::segment;
using graph_test::Segment;

// Axes 0 to 10 on both sides of an 800 x 600 canvas: x pixel 160 + 56.9 x,
// y pixel 424 - 35.9 y.
class Points : public graph_test::GraphTest {
protected:
    Points() {
        // A curve from (0, 0) to (10, 10) fixes both axes, so the data points of a test do not
        // shift the scale and a test without points still has a range.
        graph_test::fill(data().curve_x, {0, 10});
        graph_test::fill(data().curve_y, {0, 10});
        data().curve_count = 2;
    }

    // The frame has to come first, because the pixel positions depend on it. Clearing the calls in
    // between leaves only those of draw_points in the record; the pixels already on the canvas
    // stay.
    void scale_and_draw() {
        graph::compute_plot_frame();
        backend.clear_calls();
        graph::draw_points();
    }
};

TEST(PointPause, ByTheNumberOfPoints) {
    // The counts sit on both sides of each step: 25 and 26, 50 and 51, 100 and 101, 250 and 251.
    const std::pair<int, std::uint32_t> rows[] = {{1, 100},  {25, 100}, {26, 50}, {50, 50},  {51, 25},
                                                  {100, 25}, {101, 10}, {250, 10}, {251, 5}, {500, 5}};
    for (const auto& [count, pause] : rows) EXPECT_EQ(graph::point_pause(count), pause) << count;
}

TEST_F(Points, NoPointsPauseAndSetBlackOnly) {
    scale_and_draw();
    EXPECT_EQ(sleeps(), std::vector<std::uint32_t>{500});
    ASSERT_EQ(backend.calls_of("setcolorrgb").size(), 1u);
    EXPECT_EQ(backend.calls_of("setcolorrgb")[0].numbers[0], 0x000000);
    EXPECT_EQ(backend.count("ellipse"), 0u);
}

// The zoom canvas must give the same small discs and the same pauses as the normal one.
TEST_F(Points, DiscsAndPausesInNormalAndZoom) {
    for (const int width : {800, 1001}) {
        SCOPED_TRACE(width);
        set_canvas(width, width == 800 ? 600 : 750);
        data().point_count = 26;
        for (int i = 1; i <= 26; ++i) {
            data().data_x[i] = 5.0f;
            data().data_y[i] = 5.0f;
        }
        scale_and_draw();
        // One opening pause of 500 and then one for each of the 26 points; point_pause(26) is 50,
        // which makes 27 entries.
        std::vector<std::uint32_t> expected(27, 50);
        expected[0] = 500;
        EXPECT_EQ(sleeps(), expected);
        const auto discs = backend.calls_of("ellipse");
        ASSERT_EQ(discs.size(), 26u);
        const int px = graph::x_pixel(state().x_axis, state().plot_frame, 5.0);
        const int py = graph::y_pixel(state().y_axis, state().plot_frame, 5.0);
        EXPECT_EQ(discs[0].numbers, (std::vector<long>{3, px - 2, py - 2, px + 2, py + 2}));
        EXPECT_EQ(discs[0].colour, 0x000000u);
    }
}

TEST_F(Points, ErrorBarOneColumnWithThreePixelCaps) {
    state().graph_options.show_error_bars = 1;
    data().point_count = 1;
    graph_test::fill(data().data_x, {5});
    graph_test::fill(data().data_y, {5});
    graph_test::fill(data().data_error, {1});
    scale_and_draw();
    // px = INT(160 + 56.9 * 5) = 444, py = INT(424 - 35.9 * 5) = 244; the ends
    // 6 and 4: INT(424 - 35.9 * 6) = 208, INT(424 - 35.9 * 4) = 280.
    EXPECT_EQ(backend.calls_of("ellipse")[0].numbers, (std::vector<long>{3, 442, 242, 446, 246}));
    // The order is upper cap, stem, lower cap. The caps reach one pixel to either side of column
    // 444.
    EXPECT_EQ(drawn_lines(), (std::vector<Segment>{segment(443, 208, 445, 208), segment(444, 208, 444, 280),
                                                   segment(443, 280, 445, 280)}));
    EXPECT_EQ(sleeps(), (std::vector<std::uint32_t>{500, 100}));
}

// With an error of -1 the end drawn first lies at 5 - 1 = 4, row 280, and the other at 6, row 208.
// The same three lines appear, with the stem running upwards.
TEST_F(Points, NegativeErrorSwapsTheEnds) {
    state().graph_options.show_error_bars = 1;
    data().point_count = 1;
    graph_test::fill(data().data_x, {5});
    graph_test::fill(data().data_y, {5});
    graph_test::fill(data().data_error, {-1});
    scale_and_draw();
    EXPECT_EQ(drawn_lines(), (std::vector<Segment>{segment(443, 280, 445, 280), segment(444, 280, 444, 208),
                                                   segment(443, 208, 445, 208)}));
}

TEST_F(Points, NoBarsWithoutTheOption) {
    data().point_count = 1;
    graph_test::fill(data().data_x, {5});
    graph_test::fill(data().data_y, {5});
    // An error is present, so only the option being off keeps the bar away.
    graph_test::fill(data().data_error, {1});
    scale_and_draw();
    EXPECT_TRUE(drawn_lines().empty());
}

// On this canvas the disc reaches 7 pixels from its centre instead of 2, and just the opening
// pause is left, whatever the number of points.
TEST_F(Points, SuperzoomDiscsWideBarsAndNoPointPauses) {
    set_canvas(2401, 1801);
    state().graph_options.show_error_bars = 1;
    data().point_count = 2;
    graph_test::fill(data().data_x, {5, 6});
    graph_test::fill(data().data_y, {5, 6});
    graph_test::fill(data().data_error, {1, 0});
    scale_and_draw();
    EXPECT_EQ(sleeps(), std::vector<std::uint32_t>{500});
    const int px = graph::x_pixel(state().x_axis, state().plot_frame, 5.0);
    const int py = graph::y_pixel(state().y_axis, state().plot_frame, 5.0);
    const int yt = graph::y_pixel(state().y_axis, state().plot_frame, 6.0);
    const int yb = graph::y_pixel(state().y_axis, state().plot_frame, 4.0);
    EXPECT_EQ(backend.calls_of("ellipse")[0].numbers, (std::vector<long>{3, px - 7, py - 7, px + 7, py + 7}));
    const auto lines = drawn_lines();
    // Seven lines for each of the two points: two for either cap, at 1 and 3 pixels to each side,
    // and three stems next to each other. The ASSERT protects the iterator arithmetic below.
    ASSERT_EQ(lines.size(), 2u * 7u);
    EXPECT_EQ(std::vector<Segment>(lines.begin(), lines.begin() + 7),
              (std::vector<Segment>{segment(px - 1, yt, px + 1, yt), segment(px - 3, yt, px + 3, yt),
                                    segment(px, yt, px, yb), segment(px - 1, yb, px + 1, yb),
                                    segment(px - 3, yb, px + 3, yb), segment(px - 1, yt, px - 1, yb),
                                    segment(px + 1, yt, px + 1, yb)}));
    // A zero error: every line on the point's own row, inside the disc.
    const int qy = graph::y_pixel(state().y_axis, state().plot_frame, 6.0);
    // The widest cap reaches 3 pixels from the centre and the disc 7, so a bar of no height is
    // hidden by its own point.
    for (auto line = lines.begin() + 7; line != lines.end(); ++line) {
        EXPECT_EQ(line->y1, qy);
        EXPECT_EQ(line->y2, qy);
    }
}

TEST_F(Points, DiscOfFiveByFivePixels) {
    // The background colour must be set before the clearing, which paints the canvas with it; the
    // white pixels below depend on this.
    platform::setbkcolorrgb(0xFFFFFF);
    platform::clearscreen(0);
    data().point_count = 1;
    graph_test::fill(data().data_x, {5});
    graph_test::fill(data().data_y, {5});
    scale_and_draw();
    // The point's pixel is (444, 244).
    for (int y = 244 - 5; y <= 244 + 5; ++y) {
        for (int x = 444 - 5; x <= 444 + 5; ++x) {
            const bool inside = std::abs(x - 444) <= 2 && std::abs(y - 244) <= 2;
            if (!inside) {
                EXPECT_EQ(backend.pixel(x, y), 0xFFFFFFu) << x << "," << y;
            }
        }
    }
    // The centre and the four outermost pixels must be black. The corners of the 5 by 5 square are
    // left open, since a disc need not fill them.
    for (const auto& [x, y] : {std::pair{444, 244}, {442, 244}, {446, 244}, {444, 242}, {444, 246}}) {
        EXPECT_EQ(backend.pixel(x, y), 0x000000u) << x << "," << y;
    }
}

}  // namespace
