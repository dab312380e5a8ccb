#pragma once

// Internal to the curves library: the fields that the curve and band builder
// keeps between its calls, for the whole run. Only the builder and the
// library's test reset (curves/testing/) include this header.

#include <array>
#include <cstdint>
#include <span>

#include "curves/curve_arrays.hpp"
#include "curves/fit_input_files.hpp"
#include "platform/files/text_file.hpp"

namespace curves {

struct CurveBandBuilder {
    FitInput fit;
    std::int32_t curve_point_count = 0;  // M
    float grid_step = 0.0f;
    CurveValues model_values{};
    CurveValues base_values{};
    std::array<CurveValues, MaxParameters> jacobian{};
    float student_factor = 0.0f;
    CurveValues confidence_halfwidth{};
    std::array<float, MaxCurvePoints> prediction_halfwidth{};

    void read_curve_range();
    void convert_grid(double (*conversion)(double));
    void build_grid();
    void evaluate();
    void write_curve_file(platform::TextFile& curve_file);
    void differentiate();
    void compute_halfwidths();
    void write_band_files(platform::TextFile& upper_file, platform::TextFile& lower_file);
    void write_prediction_files();

    std::span<double> grid() { return {fit.abscissae[0].data(), static_cast<std::size_t>(curve_point_count)}; }
};

// The one instance, for the whole run.
CurveBandBuilder& curve_builder_state();

}  // namespace curves
