/*
 * Both overloads run the same template, so single- and double-precision series are filled by one
 * loop and stop under the same conditions.
 */
#include "graph/pair_series.hpp"

#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"

namespace graph {

namespace {

template <typename Real>
PairSeriesRead read_pairs(std::string_view file_name, OneBased<Real, MaxCurvePoints>& x,
                          OneBased<Real, MaxCurvePoints>& y) {
    platform::TextFile file;
    PairSeriesRead result;
    if (file.try_open(file_name, platform::OpenMode::CreateIfMissing) != platform::StatusOk) return result;
    result.opened = true;
    while (result.count < MaxCurvePoints) {
        const std::int32_t slot = result.count + 1;
        // The count moves on only after both numbers are stored, so whatever a failed read leaves
        // in this slot stays outside the counted range.
        if (file.try_read_list({&x[slot], &y[slot]}) != platform::StatusOk) break;
        result.count = slot;
    }
    file.try_close();
    return result;
}

}  // namespace

PairSeriesRead read_pair_series(std::string_view file_name, Series& x, Series& y) {
    return read_pairs(file_name, x, y);
}

PairSeriesRead read_pair_series(std::string_view file_name, CheckSeries& x, CheckSeries& y) {
    return read_pairs(file_name, x, y);
}

}  // namespace graph
