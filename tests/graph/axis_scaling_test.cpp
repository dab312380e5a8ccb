/*
 * Feeds curves, points and bands to compute_plot_frame and checks the axis layout it leaves in the
 * graph state: case, step, ticks, scale and origin pixel. The series and their counts must be set
 * before the call, because the range is taken from them. Rounding a step goes through small
 * scratch files in the working directory, so the tests also check that none remains and what
 * happens when one cannot be written.
 */
#include "graph/axis_scaling.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "graph/axes_and_grid.hpp"
#include "graph/scratch_numbers.hpp"
#include "platform/window/process.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace {

using graph::MixedAxis;
using graph::NegativeAxis;
using graph::PositiveAxis;
namespace fs = std::filesystem;

// The left edge is a fifth of the width, cut to a whole pixel: 2401 gives 480. Widths 800 and 801
// have the same height but bottoms of 424 and 479, so these two rows hold the width at which the
// vertical layout changes.
TEST(PlotFrame, FiveCanvasSizes) {
    struct Row {
        int width, height, left, right, bottom, top;
    };
    const Row rows[] = {
        {800, 600, 160, 729, 424, 65},   {801, 600, 160, 730, 479, 120},   {1001, 750, 200, 910, 584, 135},
        {2401, 1801, 480, 2170, 1400, 320}, {640, 480, 128, 585, 330, 63},
    };
    for (const Row& row : rows) {
        const graph::PlotFrame frame = graph::plot_frame_for_canvas(row.width, row.height);
        EXPECT_EQ(frame.left, row.left) << row.width;
        EXPECT_EQ(frame.right, row.right) << row.width;
        EXPECT_EQ(frame.bottom, row.bottom) << row.width;
        EXPECT_EQ(frame.top, row.top) << row.width;
    }
}

class AxisScaling : public graph_test::GraphTest {};

struct AxisRow {
    const char* name;
    bool y_axis;
    std::vector<float> values;  // the curve's values on the axis under test
    std::int32_t axis_case;
    // 1 when the ticks cover just the values' own range, as 3 to 5 does; 0 when they include zero.
    std::int32_t offset_flag;
    float step;
    std::vector<float> ticks;
    // The pixel of zero on a mixed axis. Otherwise it is the frame edge on the side towards zero:
    // left or bottom for positive values, right or top for negative ones.
    std::int32_t origin_pixel;
};

// Canvas 800 x 600: left 160, right 729, bottom 424, top 65. The other axis
// runs over 0 to 10.
TEST_F(AxisScaling, CasesLayoutsStepsTicksAndOrigins) {
    const float denormal = std::numeric_limits<float>::denorm_min();
    // Steps fit a quarter of the range, rounded to one digit: 0 to 10 gives 2.5, and the tie goes
    // to the even 2. Ticks are multiples of the step that enclose the values, so -3 to 7 becomes
    // -4 to 8. Zero then lies 4/12 of 569 pixels from the left, at 349.67, kept as 349.
    const std::vector<AxisRow> rows = {
        {"x 0 to 10", false, {0, 10}, PositiveAxis, 0, 2, {0, 2, 4, 6, 8, 10}, 160},
        {"y 1 to 5", true, {1, 5}, PositiveAxis, 0, 1, {0, 1, 2, 3, 4, 5}, 424},
        {"y 3 to 5", true, {3, 5}, PositiveAxis, 1, 0.5f, {3.0f, 3.5f, 4.0f, 4.5f, 5.0f}, 424},
        {"y all 0", true, {0, 0}, PositiveAxis, 0, 1, {0, 1, 2, 3, 4}, 424},
        {"y all 5", true, {5, 5}, PositiveAxis, 0, 1, {0, 1, 2, 3, 4, 5, 6}, 424},
        {"y all -5", true, {-5, -5}, NegativeAxis, 0, 1, {-6, -5, -4, -3, -2, -1, 0}, 65},
        {"x -3 to 7", false, {-3, 7}, MixedAxis, 0, 2, {-4, -2, 0, 2, 4, 6, 8}, 349},
        {"y -1 to 3", true, {-1, 3}, MixedAxis, 0, 1, {-1, 0, 1, 2, 3}, 334},
        {"x -7 to -1", false, {-7, -1}, NegativeAxis, 0, 2, {-8, -6, -4, -2, 0}, 729},
        {"x -7 to -5", false, {-7, -5}, NegativeAxis, 1, 0.5f, {-7.0f, -6.5f, -6.0f, -5.5f, -5.0f}, 729},
        {"x all -3", false, {-3, -3}, NegativeAxis, 0, 0.8f, {-3.2f, -2.4f, -1.6f, -0.8f, 0}, 729},
        // A step of 2e-7 cannot move a tick of 5: laid out as a flat range.
        {"y 5 beside 5.000001", true, {5.0f, 5.000001f}, PositiveAxis, 0, 1, {0, 1, 2, 3, 4, 5, 6}, 424},
        // A zero step: shown as 0 to 4.
        {"x all 0", false, {0, 0}, PositiveAxis, 0, 1, {0, 1, 2, 3, 4}, 160},
        {"x one denormal wide", false, {0, denormal}, PositiveAxis, 0, 1, {0, 1, 2, 3, 4}, 160},
    };
    for (const AxisRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh state, so that no flag or tick of the row before can pass
        // for a result of this one.
        state() = graph::GraphState{};
        graph::PlotData& plot = data();
        plot.curve_count = static_cast<std::int32_t>(row.values.size());
        graph::Series& tested = row.y_axis ? plot.curve_y : plot.curve_x;
        graph::Series& other = row.y_axis ? plot.curve_x : plot.curve_y;
        // Series are filled from slot 1, as the ticks are read below; slot 0 holds no value of the
        // curve.
        std::copy(row.values.begin(), row.values.end(), tested.begin() + 1);
        graph_test::fill(other, {0, 10});

        graph::compute_plot_frame();

        const graph::AxisScale& axis = row.y_axis ? state().y_axis : state().x_axis;
        EXPECT_EQ(axis.axis_case, row.axis_case);
        EXPECT_EQ(axis.offset_flag, row.offset_flag);
        EXPECT_EQ(axis.tick_step, row.step);
        // Must stop on a mismatch, because the next check reads as many ticks as tick_count says.
        ASSERT_EQ(axis.tick_count, static_cast<std::int32_t>(row.ticks.size()));
        EXPECT_EQ(std::vector<float>(axis.ticks.begin() + 1, axis.ticks.begin() + 1 + axis.tick_count), row.ticks);
        EXPECT_EQ(axis.axis_min, row.ticks.front());
        EXPECT_EQ(axis.axis_max, row.ticks.back());
        const int length = row.y_axis ? 424 - 65 : 729 - 160;
        // The quotient is formed in double and narrowed once at the end. Dividing in float could
        // differ in the last bit and fail this exact comparison.
        EXPECT_EQ(axis.pixels_per_unit,
                  static_cast<float>(length / (double{row.ticks.back()} - row.ticks.front())));
        EXPECT_EQ(axis.origin_pixel, row.origin_pixel);
        EXPECT_FALSE(fs::exists("deltax"));
        EXPECT_FALSE(fs::exists("deltay"));
    }
}

TEST_F(AxisScaling, ScaleOfZeroToTenIsTheFrameWidthOverTen) {
    graph_test::fill(data().curve_x, {0, 10});
    data().curve_count = 2;
    graph::compute_plot_frame();
    EXPECT_EQ(state().x_axis.pixels_per_unit, static_cast<float>((729 - 160) / 10.0));
}

// The bars reach from 3-1 = 2 to 5+1 = 6. Without them, y from 3 to 5 would take the offset layout
// and end at 5.
TEST_F(AxisScaling, ErrorBarsWidenTheYRange) {
    data().point_count = 2;
    graph_test::fill(data().data_x, {1, 2});
    graph_test::fill(data().data_y, {3, 5});
    graph_test::fill(data().data_error, {1, 1});
    graph_test::fill(data().curve_x, {1, 2});
    graph_test::fill(data().curve_y, {3, 5});
    data().curve_count = 2;
    graph::compute_plot_frame();
    // 2 to 6: zero-anchored, 1.5 rounds to 2.
    EXPECT_EQ(state().y_axis.tick_count, 4);
    EXPECT_EQ(state().y_axis.axis_max, 6.0f);
    EXPECT_EQ(state().y_axis.tick_step, 2.0f);
}

TEST_F(AxisScaling, EmptyCurveWithPointsAddsTheOrigin) {
    // No curve is filled and curve_count stays 0, yet both axes start at 0: y from 3 to 5 would
    // otherwise be offset as well.
    data().point_count = 2;
    graph_test::fill(data().data_x, {6, 8});
    graph_test::fill(data().data_y, {3, 5});
    graph::compute_plot_frame();
    // Without the curve's first slot x would take the offset layout 6 to 8.
    EXPECT_EQ(state().x_axis.offset_flag, 0);
    EXPECT_EQ(state().x_axis.axis_min, 0.0f);
    EXPECT_EQ(state().x_axis.axis_max, 8.0f);
    EXPECT_EQ(state().y_axis.axis_min, 0.0f);
    EXPECT_EQ(state().y_axis.axis_max, 5.0f);
}

TEST_F(AxisScaling, BandWithoutPointsClearsItsFlagAndAddsNothing) {
    state().graph_options.show_upper_band = 1;
    state().graph_options.show_lower_band = 1;
    graph_test::fill(data().curve_x, {0, 10});
    graph_test::fill(data().curve_y, {0, 10});
    data().curve_count = 2;
    // Values are stored but upper_count stays 0, so they must be ignored: the count decides what
    // belongs to a band, not the contents of its slots.
    graph_test::fill(data().upper_x, {-50});
    graph_test::fill(data().upper_confidence, {100});
    graph_test::fill(data().lower_x, {0, 10});
    graph_test::fill(data().lower_confidence, {-1, 2});
    data().lower_count = 2;
    graph::compute_plot_frame();
    EXPECT_EQ(state().graph_options.show_upper_band, 0);
    EXPECT_EQ(state().graph_options.show_lower_band, 1);
    // x 0 to 10 without the band's -50; y -1 to 10 without its 100: step 3.
    EXPECT_EQ(state().x_axis.axis_min, 0.0f);
    // The range of 11 gives 2.75, rounded to 3, and the multiples of 3 that enclose -1 and 10 are
    // -3 and 12.
    EXPECT_EQ(state().y_axis.axis_min, -3.0f);
    EXPECT_EQ(state().y_axis.axis_max, 12.0f);
}

// Code 0 widens y by the confidence series and code 1 by the prediction series. The band's x
// values count under both codes, which is why x reaches 20 each time.
TEST_F(AxisScaling, BandRangeCodeChoosesTheSeriesThatWidensY) {
    for (const std::int32_t code : {0, 1}) {
        SCOPED_TRACE(code);
        state() = graph::GraphState{};
        state().band_range_code = code;
        state().graph_options.show_upper_band = 1;
        graph_test::fill(data().curve_x, {0, 10});
        graph_test::fill(data().curve_y, {0, 10});
        data().curve_count = 2;
        graph_test::fill(data().upper_x, {0, 20});
        graph_test::fill(data().upper_confidence, {1, 11});
        graph_test::fill(data().upper_prediction, {1, 35});
        data().upper_count = 2;
        graph::compute_plot_frame();
        // Confidence 0 to 11: step 3, ticks to 12; prediction 0 to 35: step 9, ticks to 36.
        EXPECT_EQ(state().y_axis.axis_max, code == 0 ? 12.0f : 36.0f);
        EXPECT_EQ(state().x_axis.axis_max, 20.0f);
    }
}

// 2.5, 0.75 and 7.5 are exact in binary and therefore true ties, which go to the even digit: 2,
// 0.8 and 8. 1.25 is no tie at one digit and goes down to 1, while 0.96 carries over into 1.0.
TEST_F(AxisScaling, StepsRoundToOneDigitHalfEven) {
    const std::pair<float, float> rows[] = {{2.5f, 2.0f},  {0.75f, 0.8f}, {7.5f, 8.0f},   {0.96f, 1.0f},
                                            {1.25f, 1.0f}, {1.375f, 1.0f}, {0.0f, 0.0f}, {142.25f, 100.0f}};
    // The old content is not a number, so the rounding must replace it and not read it; the file
    // must be gone after the first call.
    test_support::write_file("deltax", "an older file of that name\r\n");
    for (const auto& [value, rounded] : rows) {
        EXPECT_EQ(graph::round_to_one_digit(value, "deltax"), rounded) << value;
        EXPECT_FALSE(fs::exists("deltax"));
    }
}

TEST_F(AxisScaling, NoScratchFileRemainsAfterThePass) {
    test_support::write_file("deltax", "9\r\n");
    // Written in capitals, and it must disappear as well, so the scratch name has to match
    // whatever its case.
    test_support::write_file("DELTAY", "9\r\n");
    test_support::write_file("maxmin", "junk\r\n");
    graph_test::fill(data().curve_x, {0, 10});
    graph_test::fill(data().curve_y, {3, 5});
    data().curve_count = 2;
    graph::compute_plot_frame();
    graph::draw_axes_and_grid();
    // Looks at the whole working directory, so the test depends on starting in an empty one.
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    EXPECT_EQ(state().y_axis.tick_labels[1], "0.300000E+01");
}

TEST_F(AxisScaling, ScratchFileThatCannotBeWrittenEndsTheProgram) {
    // A directory of that name stands in the way, so no file "deltay" can be created.
    fs::create_directory("deltay");
    graph_test::fill(data().curve_x, {0, 10});
    graph_test::fill(data().curve_y, {3, 5});
    data().curve_count = 2;
    // The end of the program arrives here as an exception, which lets the test go on and look at
    // the message box shown before it. There must be just one box, and its text must name the
    // file.
    EXPECT_THROW(graph::compute_plot_frame(), platform::ProgramExit);
    const auto boxes = backend.calls_of("messageboxqq");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("deltay"), std::string::npos) << boxes[0].text;
}

}  // namespace
