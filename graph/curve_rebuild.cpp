/*
 * Trades two small files with the curve builder: the interval and point count go out in a range
 * file, and a marker holding an integer comes back as the sign of success. The range is taken from
 * the options of graph_state, so they must hold the wanted interval before the builder runs; the
 * default path fills them from the data first.
 */
#include "graph/curve_rebuild.hpp"

#include "curves/curve_builder.hpp"
#include "curves/fit_directory_files.hpp"
#include "graph/extrapolation_dialog.hpp"
#include "graph/graph_state.hpp"
#include "graph/wait_text.hpp"
#include "platform/files/directories.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"

namespace graph {

namespace {

using platform::OpenMode;
using platform::StatusOk;
using platform::TextFile;

enum class Rebuild { Default, Extrapolated };

using curves::CurveDoneMarkerName;
using curves::CurveRangeFileName;

// The range file lives only for the builder call; the builder's completion
// marker is taken away before an extrapolation and after every rebuild.
void remove_old_marker() {
    TextFile marker;
    // CreateIfMissing lets the open succeed without an old marker too. A marker left here would
    // make take_marker report success for a builder run that wrote none.
    if (marker.try_open(CurveDoneMarkerName, OpenMode::CreateIfMissing) != StatusOk) return;
    marker.try_close();
    platform::delfilesqq(CurveDoneMarkerName);
}

// True when the marker opened and held a readable integer; it is deleted
// whenever it opened.
bool take_marker() {
    TextFile marker;
    if (marker.try_open(CurveDoneMarkerName, OpenMode::CreateIfMissing) != StatusOk) return false;
    std::int32_t value = 0;
    // An absent marker has just been created empty by the open, so opening proves nothing; the
    // read of an integer fails on the empty file and gives false.
    const bool present = marker.try_read_list({&value}) == StatusOk;
    marker.try_close();
    platform::delfilesqq(CurveDoneMarkerName);
    return present;
}

void write_curve_range(const GraphOptions& options) {
    TextFile range_file;
    range_file.open(CurveRangeFileName, OpenMode::CreateForWriting);
    range_file.write_list({options.extrapolation_start, options.extrapolation_end});
    range_file.write_list({options.extrapolation_points});
    range_file.close();
}

void run_builder(Rebuild rebuild) {
    write_curve_range(graph_state().graph_options);
    draw_wait_text("Aguarde. Lendo dados!");
    curves::build_curve_and_bands();
    platform::delfilesqq(CurveRangeFileName);
    // take_marker stands first so that the marker is deleted after a default rebuild too; with the
    // operands swapped it would be skipped there.
    if (!take_marker() && rebuild == Rebuild::Extrapolated) {
        platform::messageboxqq(
            platform::cp1252("Extrapolação com problemas ! O gráfico original (ou o último) será apresentado."),
            platform::cp1252("Atenção"), platform::MessageBoxExclamationOk);
    }
}

}  // namespace

void rebuild_curve(GraphKind kind) {
    GraphOptions& options = graph_state().graph_options;
    if (options.extrapolate == 1) {
        remove_old_marker();
        if (ask_extrapolation_range()) {
            run_builder(Rebuild::Extrapolated);
            return;
        }
    }
    // Also reached when the dialog returned false. The option is read again here: if it is still 1
    // the present curve stays, if it has become 0 the default rebuild follows.
    if (options.extrapolate == 0 && kind == GraphKind::FitGraph) {
        take_data_range(options, graph_state().plot_data);
        options.extrapolation_points = DefaultCurvePoints;
        run_builder(Rebuild::Default);
    }
}

}  // namespace graph
