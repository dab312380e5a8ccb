/*
 * Draws small made-up series through the graph code and compares the recorded backend calls with
 * the expected groups, colours and segments. A test sets the canvas, data and options first, then
 * calls draw(), which scales the axes, draws and splits the record at the pauses into one
 * GroupRecord per curve or band. With data points and both bands the order is curve, upper and
 * lower confidence, upper and lower prediction; without points the prediction groups are absent.
 * The fixture's state and data are shared by the helpers, so tests that loop over rows reset the
 * state before filling it again.
 */
#include "graph/curves_and_bands.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "graph/axis_scaling.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace {

using graph_test::segment;
using graph_test::Segment;

// What one line group drew: the calls between its pause and the next.
struct GroupRecord {
    std::vector<long> colours;  // the SETCOLOR indices in order
    std::vector<Segment> lines;
};

class CurvesAndBands : public graph_test::GraphTest {
protected:
    // A curve and both bands of the given number of points over x 0 to 10,
    // curve at y 5, confidence 6 and 4, prediction 7 and 3.
    void fill_series(int count) {
        graph::PlotData& plot = data();
        // Slots count from 1. The first point sits at x 0 and the last at x 10; a count of 1 takes
        // x 0 directly, as the division would be by zero.
        for (int i = 1; i <= count; ++i) {
            const float x = count > 1 ? 10.0f * static_cast<float>(i - 1) / static_cast<float>(count - 1) : 0.0f;
            plot.curve_x[i] = plot.upper_x[i] = plot.lower_x[i] = x;
            plot.curve_y[i] = 5;
            plot.upper_confidence[i] = 6;
            plot.lower_confidence[i] = 4;
            plot.upper_prediction[i] = 7;
            plot.lower_prediction[i] = 3;
        }
        // The counts leave out slot count + 1, which holds only the point (10, 10) that stretches
        // the axes; draw() counts it in while scaling.
        plot.curve_count = plot.upper_count = plot.lower_count = count;
        // The axes: 0 to 10 both ways.
        plot.curve_x[count + 1] = 10;
        plot.curve_y[count + 1] = 10;
    }

    // A count above 0 gives a fit graph and 0 a tool graph. The points all lie at (5, 5), inside
    // the axes.
    void with_points(int count) {
        data().point_count = count;
        for (int i = 1; i <= count; ++i) data().data_x[i] = data().data_y[i] = 5;
    }

    void with_bands() {
        state().graph_options.show_upper_band = 1;
        state().graph_options.show_lower_band = 1;
    }

    std::vector<GroupRecord> draw() {
        // Scale with the axis-setting slot included, then draw without it.
        data().curve_count += 1;
        graph::compute_plot_frame();
        data().curve_count -= 1;
        // Whatever the scaling recorded is dropped, so the groups hold calls of the drawing alone.
        backend.clear_calls();
        graph::draw_curves_and_bands();
        std::vector<GroupRecord> groups;
        std::vector<test_support::RecordedCall> chunk;
        // Turns the calls gathered since the last pause into the lines of the open group. Before
        // the first pause no group is open, so those calls stay in the chunk and are read with the
        // first group's.
        const auto close_chunk = [&] {
            if (groups.empty()) return;
            groups.back().lines = graph_test::segments_of(chunk);
            chunk.clear();
        };
        for (const auto& call : backend.calls()) {
            if (call.op == "sleepqq") {
                EXPECT_EQ(call.numbers[0], 500);
                close_chunk();
                groups.emplace_back();
            } else if (call.op == "setcolor") {
                // Needs a pause before the first colour, since back() on an empty list is
                // undefined.
                groups.back().colours.push_back(call.numbers[0]);
            } else {
                chunk.push_back(call);
            }
        }
        close_chunk();
        return groups;
    }
};

TEST_F(CurvesAndBands, WithoutBandsOnlyTheCurve) {
    with_points(2);
    fill_series(41);
    const auto groups = draw();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].colours, std::vector<long>{0});
    // 41 points make 40 segments; x 0 falls on column 160 and x 10 on column 729.
    EXPECT_EQ(groups[0].lines.size(), 40u);
    EXPECT_EQ(groups[0].lines[0].x1, 160);
    EXPECT_EQ(groups[0].lines[39].x2, 729);
}

TEST_F(CurvesAndBands, ColoursByTheTwoOptions) {
    struct Row {
        const char* name;
        int points;
        int fit_colours;
        int tool_colours;
        std::vector<std::vector<long>> colours;
    };
    // One inner list per group. In the last row the upper band gets {0, 12, 9}: the tool colour
    // comes first and the fit colour after it, so the lines end up in 9.
    const std::vector<Row> rows = {
        {"fit, no option", 2, 0, 0, {{0}, {0}, {0}, {0}, {0}}},
        {"fit colours", 2, 1, 0, {{0, 5}, {0, 9}, {0, 9}, {0, 12}, {0, 12}}},
        {"tool colours with points", 2, 0, 1, {{0}, {0}, {0}, {0}, {0}}},
        {"tool colours without points", 0, 0, 1, {{0, 5}, {0, 12}, {0, 9}}},
        {"both without points", 0, 1, 1, {{0, 5, 5}, {0, 12, 9}, {0, 9, 9}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        state() = graph::GraphState{};
        with_points(row.points);
        fill_series(3);
        with_bands();
        state().graph_options.fit_line_colours = row.fit_colours;
        state().graph_options.tool_line_colours = row.tool_colours;
        const auto groups = draw();
        ASSERT_EQ(groups.size(), row.colours.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(groups[g].colours, row.colours[g]) << "group " << g;
            // The last colour set before the lines is the one they must carry.
            const platform::RgbColor expected = platform::default_palette()[row.colours[g].back()];
            for (const Segment& line : groups[g].lines) EXPECT_EQ(line.colour, expected);
        }
    }
}

TEST_F(CurvesAndBands, PredictionBandsDrawOddSegmentsOnly) {
    with_points(2);
    fill_series(41);
    with_bands();
    const auto groups = draw();
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[1].lines.size(), 40u);
    EXPECT_EQ(groups[2].lines.size(), 40u);
    for (const std::size_t g : {3u, 4u}) {
        const auto& lines = groups[g].lines;
        ASSERT_EQ(lines.size(), 20u);
        const graph::AxisScale& x_axis = state().x_axis;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int first = static_cast<int>(2 * k + 1);
            EXPECT_EQ(lines[k].x1, graph::x_pixel(x_axis, state().plot_frame, data().upper_x[first]));
            EXPECT_EQ(lines[k].x2, graph::x_pixel(x_axis, state().plot_frame, data().upper_x[first + 1]));
        }
    }
}

TEST_F(CurvesAndBands, ThickeningByZoomLevel) {
    struct Row {
        int width;
        int height;
        int points;
        std::vector<std::size_t> copies;  // lines per one-segment group
    };
    const Row rows[] = {
        {800, 600, 2, {1, 1, 1, 1, 1}},
        {640, 480, 2, {1, 1, 1, 1, 1}},
        {801, 600, 2, {5, 5, 5, 5, 5}},
        {1001, 750, 2, {5, 5, 5, 5, 5}},
        {2401, 1801, 2, {13, 9, 9, 9, 9}},
        {2401, 1801, 0, {13, 13, 13}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        state() = graph::GraphState{};
        set_canvas(row.width, row.height);
        with_points(row.points);
        // Two points make one segment per group, so the number of lines is the number of copies.
        fill_series(2);
        with_bands();
        const auto groups = draw();
        ASSERT_EQ(groups.size(), row.copies.size());
        for (std::size_t g = 0; g < groups.size(); ++g) EXPECT_EQ(groups[g].lines.size(), row.copies[g]) << g;
    }
}

TEST_F(CurvesAndBands, CopiesMoveDownLeftRightUp) {
    set_canvas(1001, 750);
    fill_series(2);
    const auto groups = draw();
    ASSERT_EQ(groups.size(), 1u);
    // The first line drawn is the reference, so only the offsets of the four copies are checked.
    // Rows grow downwards: dy 1 is down.
    const Segment line = groups[0].lines[0];
    const auto moved = [&](int dx, int dy) {
        return segment(line.x1 + dx, line.y1 + dy, line.x2 + dx, line.y2 + dy, line.colour);
    };
    EXPECT_EQ(groups[0].lines, (std::vector<Segment>{line, moved(0, 1), moved(-1, 0), moved(1, 0), moved(0, -1)}));
}

TEST_F(CurvesAndBands, CountOfOneGivesNoSegment) {
    with_points(2);
    fill_series(1);
    state().graph_options.show_upper_band = 1;
    const auto groups = draw();
    // A series too short for a segment still gets its pause and its colour, only no line.
    ASSERT_EQ(groups.size(), 3u);  // curve, upper band, upper prediction
    for (const auto& group : groups) {
        EXPECT_EQ(group.colours, std::vector<long>{0});
        EXPECT_TRUE(group.lines.empty());
    }
}

TEST_F(CurvesAndBands, ToolGraphWithTwoFunctionCurves) {
    set_canvas(2401, 1801);
    fill_series(2);
    state().graph_options.show_upper_band = 1;
    state().graph_options.tool_line_colours = 1;
    const auto groups = draw();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].colours, (std::vector<long>{0, 5}));
    EXPECT_EQ(groups[1].colours, (std::vector<long>{0, 12}));
    EXPECT_EQ(groups[0].lines.size(), 13u);
    EXPECT_EQ(groups[1].lines.size(), 13u);
}

// A prediction band far below the y range: its line is cut where it leaves
// the 16-bit plane, not wrapped to the top of it.
TEST_F(CurvesAndBands, LineBeyondSixteenBitsKeepsItsDirection) {
    with_points(2);
    fill_series(2);
    with_bands();
    // Only the second point moves; the first stays at y 3, row 316, and the axes remain 0 to 10.
    data().lower_prediction[2] = -10000;
    const auto groups = draw();
    ASSERT_EQ(groups.size(), 5u);
    // From (160, 316) toward (729, 359424): it reaches row 32767 at column 211.
    EXPECT_EQ(groups[4].lines, (std::vector<Segment>{segment(160, 316, 211, 32767)}));
}

}  // namespace
