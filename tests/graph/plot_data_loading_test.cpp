// Reading the data points and loading the curve, band, prediction and
// error-bar files into the plot data.

#include <string>

#include "graph/graph_state.hpp"
#include "graph/plot_data_loading.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace {

using graph_test::GraphTest;
using test_support::write_file;

// Record i holds i and 2i, so a value tells which record it came from: slot 500 must hold 500 and
// 1000.
std::string numbered_pairs(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += " " + std::to_string(i) + " " + std::to_string(2 * i) + "\r\n";
    return text;
}

class PlotDataLoadingTest : public GraphTest {};

TEST_F(PlotDataLoadingTest, PointsEndAtTheFirstRecordThatDoesNotRead) {
    // The second record shows that a comma separates as well as a blank and that text after the
    // two numbers is ignored. The third cannot be read and ends the series, so the good fourth
    // record is not counted.
    write_file("GRAFIC1.DAT", " 1.0 2.0\r\n 3.0,4.0 ignored\r\n x y\r\n 5.0 6.0\r\n");
    graph::read_points_file();
    EXPECT_EQ(data().point_count, 2);
    EXPECT_EQ(data().data_x[2], 3.0f);
    EXPECT_EQ(data().data_y[2], 4.0f);
}

TEST_F(PlotDataLoadingTest, AMissingPointsFileIsCreatedEmptyAndGivesNoPoint) {
    // A count left from an earlier read, which must be set back to 0 rather than kept when the
    // file has no record.
    data().point_count = 3;
    graph::read_points_file();
    EXPECT_EQ(data().point_count, 0);
    EXPECT_TRUE(std::filesystem::exists("GRAFIC1.DAT"));
}

TEST_F(PlotDataLoadingTest, SeriesStopAt500Records) {
    // One record more than a series takes; the 501st must be dropped without a trace in the count.
    write_file("GRAFIC1.DAT", numbered_pairs(501));
    write_file("GRAFIC3.DAT", numbered_pairs(501));
    graph::read_points_file();
    graph::load_plot_data();
    EXPECT_EQ(data().point_count, 500);
    EXPECT_EQ(data().data_x[500], 500.0f);
    EXPECT_EQ(data().curve_count, 500);
    EXPECT_EQ(data().curve_y[500], 1000.0f);
}

TEST_F(PlotDataLoadingTest, WithDataPointsTheBandTakesThePredictionAbscissae) {
    // Setting the count directly is enough to make load_plot_data treat this as a graph with data;
    // no points file is needed.
    data().point_count = 2;
    state().graph_options.show_upper_band = 1;
    write_file("GRAF2SUP.DAT", "0.1234567E+01 0.3000000E+01  <--   1 (X,Y+f*SIGMAY)\r\n"
                               "0.2234567E+01 0.4000000E+01  <--   2 (X,Y+f*SIGMAY)\r\n");
    write_file("Predict_sup.dat", "0.12346E+01 0.35000E+01\r\n0.22346E+01 0.45000E+01\r\n0.32346E+01 0.55000E+01\r\n");
    graph::load_plot_data();

    const graph::PlotData& plot = data();
    // The prediction file is the longer one: its third record makes a cycle
    // whose confidence value stays as it was.
    EXPECT_EQ(plot.upper_count, 3);
    // The prediction file writes 0.12346E+01 and the band file 0.1234567E+01, so 1.2346 shows
    // which file the abscissa came from.
    EXPECT_EQ(plot.upper_x[1], 1.2346f);
    EXPECT_EQ(plot.upper_x[3], 3.2346f);
    EXPECT_EQ(plot.upper_confidence[2], 4.0f);
    EXPECT_EQ(plot.upper_confidence[3], 0.0f);
    EXPECT_EQ(plot.upper_prediction[2], 4.5f);
    EXPECT_EQ(plot.lower_count, 0);
    // The lower band is switched off, and its files must not even be opened, since opening would
    // create them.
    EXPECT_FALSE(std::filesystem::exists("GRAF2INF.DAT"));
    EXPECT_FALSE(std::filesystem::exists("PREDICT_INF.DAT"));
}

TEST_F(PlotDataLoadingTest, WithoutDataPointsTheBandIsReadAloneAndThePredictionFileNotOpened) {
    state().graph_options.show_lower_band = 1;
    // A stale count of 9 shows that the band is counted afresh. With no data points the abscissa
    // keeps all the digits of the band file, 1.234567.
    data().lower_count = 9;
    write_file("GRAF2INF.DAT", "0.1234567E+01 0.3000000E+01  <--   1 (X,Y)\r\n");
    graph::load_plot_data();
    EXPECT_EQ(data().lower_count, 1);
    EXPECT_EQ(data().lower_x[1], 1.234567f);
    EXPECT_FALSE(std::filesystem::exists("PREDICT_INF.DAT"));
}

TEST_F(PlotDataLoadingTest, ErrorBarsFromAMissingFileAreAllZero) {
    data().point_count = 2;
    // Old errors that must be overwritten: with an empty file each point gets zero, not what it
    // had before.
    data().data_error[1] = 7.0f;
    data().data_error[2] = 7.0f;
    state().graph_options.show_error_bars = 1;
    graph::load_plot_data();
    EXPECT_EQ(data().data_error[1], 0.0f);
    EXPECT_EQ(data().data_error[2], 0.0f);
    EXPECT_TRUE(std::filesystem::exists("GRAFIC2.DAT"));
}

TEST_F(PlotDataLoadingTest, AnUnreadableErrorRecordLeavesItsPointAtZeroAndTheNextIsRead) {
    data().point_count = 3;
    state().graph_options.show_error_bars = 1;
    // The error is the third number of a record. Unlike the points file, a bad record does not end
    // the reading: record 2 leaves point 2 at zero, and record 3 still goes to point 3.
    write_file("GRAFIC2.DAT", " 1.0 2.0 0.5\r\n 2.0 3.0 bad\r\n 3.0 4.0 0.25\r\n");
    graph::load_plot_data();
    EXPECT_EQ(data().data_error[1], 0.5f);
    EXPECT_EQ(data().data_error[2], 0.0f);
    EXPECT_EQ(data().data_error[3], 0.25f);
}

}  // namespace
