// One drawing pass of the graph window on an 800 x 600 canvas, as a zoom
// redraws it from the data it kept: plot frame and axis scaling (with their
// scratch-file round trips), axes, ticks, labels and grid, 100 points with
// error bars, the 500-point curve and both kinds of band. The window layer
// is the recording backend, which rasterises into memory and skips the
// pauses, so the figure is the system's own work per pass.

#include <cmath>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "graph/axes_and_grid.hpp"
#include "graph/axis_scaling.hpp"
#include "graph/curves_and_bands.hpp"
#include "graph/graph_state.hpp"
#include "graph/points.hpp"
#include "graph/window_state.hpp"
#include "platform/window/frame.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

constexpr int PointCount = 100;
constexpr int CurvePointCount = 500;

void load_plot(graph::GraphState& state) {
    graph::PlotData& data = state.plot_data;
    data.point_count = PointCount;
    for (int i = 1; i <= PointCount; ++i) {
        const float x = 0.1f * static_cast<float>(i);
        data.data_x[i] = x;
        data.data_y[i] = 2.5f * std::exp(0.28f * x);
        data.data_error[i] = 0.05f * data.data_y[i];
    }
    data.curve_count = data.upper_count = data.lower_count = CurvePointCount;
    for (int i = 1; i <= CurvePointCount; ++i) {
        const float x = 0.02f * static_cast<float>(i);
        const float y = 2.5f * std::exp(0.28f * x);
        data.curve_x[i] = data.upper_x[i] = data.lower_x[i] = x;
        data.curve_y[i] = y;
        data.upper_confidence[i] = 1.02f * y;
        data.lower_confidence[i] = 0.98f * y;
        data.upper_prediction[i] = 1.1f * y;
        data.lower_prediction[i] = 0.9f * y;
    }
    graph::GraphOptions& options = state.graph_options;
    options.show_error_bars = options.show_upper_band = options.show_lower_band = options.show_grid = 1;
    options.fit_line_colours = 1;
}

void DrawingPass(benchmark::State& run) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "korvane-drawing-benchmark";
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);

    test_support::InstalledRecordingBackend backend;
    graph::window_state.canvas_config.width = 800;
    graph::window_state.canvas_config.height = 600;
    platform::setwindowconfig(graph::window_state.canvas_config);
    load_plot(graph::graph_state());

    for (auto _ : run) {
        graph::compute_plot_frame();
        graph::draw_axes_and_grid();
        graph::draw_points();
        graph::draw_curves_and_bands();
        backend.clear_calls();
    }

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(scratch);
}
BENCHMARK(DrawingPass)->Unit(benchmark::kMillisecond);

}  // namespace
