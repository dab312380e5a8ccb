/*
 * Fills the plot data held in graph_state in two steps. read_points_file has to run before
 * load_plot_data, because the point count decides the graph kind, and with it whether prediction
 * files are read, and how many error values are filled. A band that is not shown gets count 0,
 * which is what marks its series as empty: the slots themselves are not cleared.
 */
#include "graph/plot_data_loading.hpp"

#include <algorithm>
#include <string_view>

#include "curves/fit_directory_files.hpp"
#include "graph/graph_kind.hpp"
#include "graph/graph_state.hpp"
#include "graph/pair_series.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"

namespace graph {

namespace {

using platform::OpenMode;
using platform::StatusOk;
using platform::TextFile;

// The two files of one band, paired so that load_band serves the upper and the lower band alike.
struct BandFiles {
    std::string_view band;
    std::string_view prediction;
};

constexpr BandFiles UpperBandFiles{curves::UpperBandFileName, curves::UpperPredictionFileName};
constexpr BandFiles LowerBandFiles{curves::LowerBandFileName, curves::LowerPredictionFileName};

// One band: per cycle a band record, then (with data points) a prediction
// record, whose abscissa replaces the band's. A cycle counts when its last
// read succeeds. Answers the number of cycles that counted.
std::int32_t load_band(const BandFiles& files, bool with_points, Series& x, Series& confidence,
                       Series& prediction) {
    TextFile prediction_file;
    if (with_points) prediction_file.try_open(files.prediction, OpenMode::CreateIfMissing);
    TextFile band_file;
    if (band_file.try_open(files.band, OpenMode::CreateIfMissing) != StatusOk) return 0;
    std::int32_t count = 0;
    while (count < MaxCurvePoints) {
        const std::int32_t slot = count + 1;
        int status = band_file.try_read_list({&x[slot], &confidence[slot]});
        // Both reads share the slot, so the pairs stay aligned by record number. Without data
        // points the prediction series is left untouched and the band read alone decides the
        // cycle.
        if (with_points) status = prediction_file.try_read_list({&x[slot], &prediction[slot]});
        // The cycle that fails may already have written to slot count + 1; leaving before count
        // moves keeps that slot out of the band.
        if (status != StatusOk) break;
        count = slot;
    }
    band_file.try_close();
    prediction_file.try_close();
    return count;
}

// The third number of each point's record; a point whose read fails keeps 0.
void load_error_values(PlotData& data, bool show_error_bars) {
    const std::int32_t points = std::min(data.point_count, MaxCurvePoints);
    // Zeroed before the file is tried, so the errors are 0 when the bars are off or the open
    // fails. The fill starts at slot 1 because slot 0 is unused.
    std::fill_n(data.data_error.begin() + 1, points, 0.0f);
    TextFile file;
    if (!show_error_bars || file.try_open(curves::ErrorBarFileName, OpenMode::CreateIfMissing) != StatusOk) return;
    for (std::int32_t point = 1; point <= points; ++point) {
        float x = 0.0f;
        float y = 0.0f;
        // The first two numbers are read only to reach the third. The status is not tested, so a
        // failed read does not end the loop.
        file.try_read_list({&x, &y, &data.data_error[point]});
    }
    file.try_close();
}

}  // namespace

void read_points_file() {
    PlotData& data = graph_state().plot_data;
    data.point_count = read_pair_series(curves::PointsFileName, data.data_x, data.data_y).count;
}

void load_plot_data() {
    GraphState& state = graph_state();
    PlotData& data = state.plot_data;
    const GraphOptions& options = state.graph_options;
    const bool with_points = graph_kind(data.point_count) == GraphKind::FitGraph;

    data.curve_count = read_pair_series(curves::CurveFileName, data.curve_x, data.curve_y).count;
    // Only the value 1 shows a band; with any other value its files are not opened.
    data.upper_count = options.show_upper_band == 1 ? load_band(UpperBandFiles, with_points, data.upper_x,
                                                                data.upper_confidence, data.upper_prediction)
                                                    : 0;
    data.lower_count = options.show_lower_band == 1 ? load_band(LowerBandFiles, with_points, data.lower_x,
                                                                data.lower_confidence, data.lower_prediction)
                                                    : 0;
    load_error_values(data, options.show_error_bars == 1);
}

}  // namespace graph
