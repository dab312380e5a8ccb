#pragma once

// Reading a file of pairs (the data points, a curve, a band) into two
// series numbered from 1, one free-format read of two numbers per record.

#include <cstdint>
#include <string_view>

#include "graph/one_based.hpp"
#include "graph/plot_data.hpp"

namespace graph {

using CheckSeries = OneBased<double, MaxCurvePoints>;

struct PairSeriesRead {
    bool opened = false;     // the file opened (a missing one is created empty)
    std::int32_t count = 0;  // pairs read
};

// Reads pair after pair into slots 1, 2, ... until the first read that does
// not succeed (the end of the file, a value that does not convert), or until
// the series are full: records after the 500th are not read. A read that
// fails after its first number has already stored that number in x. Nothing
// is reported and nothing ends the program.
PairSeriesRead read_pair_series(std::string_view file_name, Series& x, Series& y);
PairSeriesRead read_pair_series(std::string_view file_name, CheckSeries& x, CheckSeries& y);

}  // namespace graph
