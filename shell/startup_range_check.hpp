#pragma once

// The check of the result files before the first drawing: when the data
// points file holds no point and a value of the curve, band or prediction
// files lies beyond 1.0e25 in magnitude, a message and the end of the
// program with status 0. Every file is opened so that a missing one is
// created empty, so all six are in place afterwards.

namespace shell {

void startup_range_check();

}  // namespace shell
