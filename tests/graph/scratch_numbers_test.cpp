/*
 * Tick values go out to the scratch file "maxmin" as fixed-width numbers and come back as label
 * texts. Each test fills two axes, writes them for a given canvas width and compares the file's
 * bytes. Reading comes after writing and uses the file up, so it is gone afterwards.
 */
#include "graph/scratch_numbers.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_directory.hpp"

namespace {

graph::AxisScale axis_with_ticks(int count, float first, float step) {
    graph::AxisScale axis;
    axis.tick_count = count;
    // Slots count from 1: with first -1 and step 1, slot 10 gets -1 + 9 = 8.
    for (int slot = 1; slot <= count; ++slot) axis.ticks[slot] = first + step * static_cast<float>(slot - 1);
    return axis;
}

// Ten values take two lines; the y values start on a line of their own and
// are read from there.
TEST(TickValuesFile, NineFieldsToALineAndLabelsReadBack) {
    test_support::TempDirectory directory;
    graph::AxisScale x_axis = axis_with_ticks(10, -1.0f, 1.0f);
    graph::AxisScale y_axis = axis_with_ticks(2, -4.0f, 4.0f);
    graph::write_tick_values(x_axis, y_axis, 800);
    EXPECT_EQ(test_support::read_file("maxmin"),
              "-.10000E+01 0.00000E+00 0.10000E+01 0.20000E+01 0.30000E+01 0.40000E+01 0.50000E+01 "
              "0.60000E+01 0.70000E+01\r\n"
              "0.80000E+01\r\n"
              "-.400000E+01 0.000000E+00\r\n");
    graph::read_tick_labels(x_axis, y_axis);
    // At width 800 an x field has 11 characters, so its label ends in a blank; a y field fills the
    // 12 itself.
    EXPECT_EQ(x_axis.tick_labels[1].view(), "-.10000E+01 ");
    EXPECT_EQ(x_axis.tick_labels[10].view(), "0.80000E+01 ");
    EXPECT_EQ(y_axis.tick_labels[1].view(), "-.400000E+01");
    EXPECT_EQ(y_axis.tick_labels[2].view(), "0.000000E+00");
    EXPECT_FALSE(std::filesystem::exists("maxmin"));
}

TEST(TickValuesFile, WidthSixHundredFortyTakesTenCharacterFields) {
    test_support::TempDirectory directory;
    graph::AxisScale x_axis = axis_with_ticks(2, 0.0f, 10.0f);
    graph::AxisScale y_axis = axis_with_ticks(2, 0.0f, 0.5f);
    graph::write_tick_values(x_axis, y_axis, 640);
    EXPECT_EQ(test_support::read_file("maxmin"), "0.0000E+00 0.1000E+02\r\n0.000000E+00 0.500000E+00\r\n");
}

}  // namespace
