/*
 * A computed fit is drawn on an 800 by 600 canvas and compared pixel by pixel with a stored PPM
 * image. The graph state is filled first, then the frame is computed, and axes, points and curves
 * are drawn in that order. With an environment variable set, the same drawing is written as the
 * new fixture and nothing is compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "graph/axes_and_grid.hpp"
#include "graph/axis_scaling.hpp"
#include "graph/curves_and_bands.hpp"
#include "graph/points.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "tests/graph/graph_test_fixture.hpp"
#include "tests/support/ppm_image.hpp"

namespace {

namespace fs = std::filesystem;

// A fit of 9 points with error bars, its curve of 41 points, both bands and
// predictions, the grid and the lines in different colours.
void fill_fit(graph::GraphState& state) {
    graph::PlotData& plot = state.plot_data;
    const auto model = [](float x) { return 1.0f + 0.9f * x - 0.06f * x * x; };
    plot.point_count = 9;
    for (int i = 1; i <= plot.point_count; ++i) {
        const float x = static_cast<float>(i);
        // The scatter follows from the index, 0, 0.35, -0.35 and again, so the image is the same
        // in each run.
        const float scatter = (i % 3 - 1) * 0.35f;
        plot.data_x[i] = x;
        plot.data_y[i] = model(x) + scatter;
        plot.data_error[i] = 0.25f + 0.05f * static_cast<float>(i % 4);
    }
    plot.curve_count = plot.upper_count = plot.lower_count = 41;
    for (int i = 1; i <= plot.curve_count; ++i) {
        // Runs from 0.5 to 0.5 + 0.225 * 40 = 9.5, half a unit past the points on both sides.
        const float x = 0.5f + 0.225f * static_cast<float>(i - 1);
        // Narrowest at x = 5 with 0.3 and 1.11 at both ends; the prediction band is wider
        // throughout, 1.0 and 2.62 from the curve.
        const float spread = 0.3f + 0.04f * (x - 5.0f) * (x - 5.0f);
        plot.curve_x[i] = plot.upper_x[i] = plot.lower_x[i] = x;
        plot.curve_y[i] = model(x);
        plot.upper_confidence[i] = model(x) + spread;
        plot.lower_confidence[i] = model(x) - spread;
        plot.upper_prediction[i] = model(x) + 2.0f * spread + 0.4f;
        plot.lower_prediction[i] = model(x) - 2.0f * spread - 0.4f;
    }
    state.graph_options.show_error_bars = 1;
    state.graph_options.show_upper_band = 1;
    state.graph_options.show_lower_band = 1;
    state.graph_options.show_grid = 1;
    state.graph_options.fit_line_colours = 1;
    state.band_range_code = 1;
}

TEST(WholePlot, EightHundredBySixHundredMatchesTheFixtureImage) {
    test_support::FreshRunState run_state;
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    platform::WindowConfig& canvas = graph::window_state.canvas_config;
    canvas.width = 800;
    canvas.height = 600;
    platform::setwindowconfig(canvas);
    // Set before the clear, which fills the canvas with the background colour.
    platform::setbkcolorrgb(0xFFFFFF);
    platform::clearscreen(0);
    fill_fit(graph::graph_state());

    graph::compute_plot_frame();
    graph::draw_axes_and_grid();
    graph::draw_points();
    graph::draw_curves_and_bands();

    const test_support::RgbImage drawn = test_support::image_of(backend);
    const fs::path fixture = test_support::fixture_path("graph_plot_800x600") / "plot.ppm";
    if (std::getenv("KORVANE_WRITE_FIXTURE_IMAGES") != nullptr) {
        fs::create_directories(fixture.parent_path());
        test_support::write_ppm(fixture, drawn);
        // Ends the test as skipped, so a run that writes the fixture does not count as passed.
        GTEST_SKIP() << "wrote " << fixture;
    }
    const test_support::RgbImage expected = test_support::read_ppm(fixture);
    // The loops run over the drawn size and read both images, so differing sizes must stop the
    // test here.
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    int differing = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            // The count goes up for each differing pixel, but just the first ten are reported one
            // by one.
            if (drawn.at(x, y) != expected.at(x, y) && ++differing <= 10) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << drawn.at(x, y)
                              << ", the fixture has " << expected.at(x, y);
            }
        }
    }
    if (differing > 0) {
        const fs::path actual = fs::temp_directory_path() / "graph_plot_800x600_drawn.ppm";
        test_support::write_ppm(actual, drawn);
        ADD_FAILURE() << differing << " pixels differ; the drawing is in " << actual;
    }
}

}  // namespace
