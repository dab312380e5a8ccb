/*
 * Finds the smallest and largest x and y over the curve file and both band files, and ends the
 * program with a message when one reaches the limit. The files are read one after another into the
 * same two series of the graph state, so the extremes of each must be taken before the next read
 * overwrites its pairs.
 */
#include "graph/extrapolation_range_check.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "curves/fit_directory_files.hpp"
#include "graph/graph_state.hpp"
#include "graph/pair_series.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"

namespace graph {

namespace {

constexpr std::array<std::string_view, 2> BandFileNames{curves::UpperBandFileName, curves::LowerBandFileName};

struct Extremes {
    double min_x;
    double max_x;
    double min_y;
    double max_y;
};

// Pairs 1 to count, starting from pair 1 also when the count is 0.
Extremes extremes_of(const CheckSeries& x, const CheckSeries& y, std::int32_t count) {
    // Starting from a real pair rather than from zero keeps 0 out of the result when all values
    // lie on one side of it.
    Extremes found{x[1], x[1], y[1], y[1]};
    for (std::int32_t i = 1; i <= count; ++i) {
        if (x[i] < found.min_x) found.min_x = x[i];
        if (x[i] > found.max_x) found.max_x = x[i];
        if (y[i] < found.min_y) found.min_y = y[i];
        if (y[i] > found.max_y) found.max_y = y[i];
    }
    return found;
}

// Widens the first range to cover the second: y from -2 to 3 taken with 1 to 5 gives -2 to 5.
void take_in(Extremes& extremes, const Extremes& other) {
    extremes.min_x = std::min(extremes.min_x, other.min_x);
    extremes.max_x = std::max(extremes.max_x, other.max_x);
    extremes.min_y = std::min(extremes.min_y, other.min_y);
    extremes.max_y = std::max(extremes.max_y, other.max_y);
}

// The limit itself already counts as beyond.
bool beyond_limit(const Extremes& extremes) {
    return extremes.min_y <= -ValueLimit || extremes.min_x <= -ValueLimit || extremes.max_x >= ValueLimit ||
           extremes.max_y >= ValueLimit;
}

}  // namespace

void check_extrapolation_range() {
    CheckSeries& check_x = graph_state().range_check_x;
    CheckSeries& check_y = graph_state().range_check_y;

    platform::setexitqq(2);
    const PairSeriesRead points = read_pair_series(curves::PointsFileName, check_x, check_y);
    // Only a points file that opened and held no pairs skips the check; one that failed to open
    // does not.
    if (points.opened && points.count == 0) return;

    // Without a curve pair the extremes are those of the pair still held.
    const PairSeriesRead curve = read_pair_series(curves::CurveFileName, check_x, check_y);
    Extremes extremes = extremes_of(check_x, check_y, curve.count);
    for (std::string_view band_file : BandFileNames) {
        const PairSeriesRead band = read_pair_series(band_file, check_x, check_y);
        // Without the count test, an empty band would bring in pair 1 of the file read before it.
        if (band.count > 0) take_in(extremes, extremes_of(check_x, check_y, band.count));
    }

    if (beyond_limit(extremes)) {
        platform::messageboxqq(
            platform::cp1252("Valores fora do intervalo -1.0e+25 a 1.0e+25. Modifique as condições iniciais e tente de novo!"),
            "Attention", platform::MessageBoxExclamationOk);
        platform::exit_program(0);
    }
}

}  // namespace graph
