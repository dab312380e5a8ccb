#pragma once

// The fit's input and solution files that the fitting program leaves:
// "DADOS.DAD" (data and settings) and "SOAIS.DAD" (fitted parameters and
// their covariance matrix).

#include <array>
#include <cstdint>

#include "curves/curve_arrays.hpp"

namespace curves {

// The first value of "SOAIS.DAD" when the fit found no solution: the single
// precision 1.0e32, widened.
inline constexpr double NoSolutionMarker = static_cast<double>(1.0e32f);

using CovarianceMatrix = std::array<std::array<double, MaxParameters>, MaxParameters>;

struct FitInput {
    std::int32_t data_point_count = 0;  // N
    std::int32_t variable_count = 0;    // NV
    std::int32_t parameter_count = 0;   // NP
    Abscissae abscissae{};
    ParameterValues parameter_values{};
    std::int32_t degrees_flag = 0;
    std::int32_t model_number = 0;
    ParameterValues fitted_values{};
    CovarianceMatrix covariance_matrix{};
};

// Opens "DADOS.DAD" and then "SOAIS.DAD" and reads both completely. A
// missing file, a short file or a value that does not convert ends the
// program with the error report that names the error and the file. Counts
// the builder cannot hold end it with a message that names the file and the
// count: data points outside 1 to 500, a variable count other than 1, a
// parameter count outside 1 to 7, more parameters than data points plus one,
// a model number outside 0 to 208.
void read_fit_input_files(FitInput& fit);

}  // namespace curves
