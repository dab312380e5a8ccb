/*
 * Runs one rebuild from the fit's files to the curve, band and prediction files. The stages hand
 * their results on through one shared CurveBandBuilder, so their order matters: the grid and model
 * values come first, then the derivatives, the half-widths and the files. model_values is the
 * common work array, overwritten by each evaluation and shifted in place by the band writers.
 * Under the degrees rule the grid is in radians while the model is evaluated and in degrees while
 * files are written.
 */
#include "curves/curve_builder.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "curves/curve_arrays.hpp"
#include "curves/curve_builder_state.hpp"
#include "curves/curve_computation.hpp"
#include "curves/curve_output_files.hpp"
#include "curves/fit_directory_files.hpp"
#include "curves/fit_input_files.hpp"
#include "curves/input_problem.hpp"
#include "curves/model_routine.hpp"
#include "platform/files/text_file.hpp"
#include "platform/math/math_functions.hpp"

namespace curves {

// Constructed at the first call and kept afterwards, so a rebuild starts with the fields of the
// previous one and must overwrite what it uses.
CurveBandBuilder& curve_builder_state() {
    static CurveBandBuilder state;
    return state;
}

namespace {

// Beyond this many degrees of freedom the confidence factor is 2.
constexpr std::int32_t LargeSampleDegrees = 30;

// Called after the five output files are closed, so a rebuild that ends early writes no marker.
void write_curve_done_marker() {
    platform::TextFile marker;
    marker.open(CurveDoneMarkerName, platform::OpenMode::CreateForWriting);
    marker.write_list({CurveDoneText});
    marker.close();
}

}  // namespace

// The curve range file: xi and xf, then the number of curve points. The grid's ends
// go straight into the first variable's abscissae.
void CurveBandBuilder::read_curve_range() {
    // Held apart until the count is read, since only the count tells which entry is the last
    // point.
    double last_abscissa = 0.0;
    platform::TextFile range_file;
    range_file.open(CurveRangeFileName, platform::OpenMode::CreateIfMissing);
    range_file.read_list({&fit.abscissae[0][0], &last_abscissa});
    range_file.read_list({&curve_point_count});
    range_file.close();
    // Two points are the least build_grid can take, as it divides by the count minus 1; the check
    // must also precede the indexing below and any use of grid().
    if (curve_point_count < 2 || curve_point_count > MaxCurvePoints) {
        report_count_problem(CurveRangeFileName, "número de pontos da curva", curve_point_count,
                             "fora de 2 a 500.");
    }
    fit.abscissae[0][curve_point_count - 1] = last_abscissa;
}

// Works in place, so a trip to degrees and back may change an abscissa in its last bit, and later
// evaluations use the changed value.
void CurveBandBuilder::convert_grid(double (*conversion)(double)) {
    for (double& x : grid()) x = conversion(x);
}

// Steps of single precision from the first end; the last interval takes up
// the rounding of the step.
void CurveBandBuilder::build_grid() {
    std::span<double> x = grid();
    const int m = curve_point_count;
    // For 0.5 to 10 with 41 points the step is 9.5 / 40 = 0.2375, rounded to single. The loop
    // fills only the inner points and leaves both ends as read; with two points it does nothing.
    grid_step = static_cast<float>((x[m - 1] - x[0]) / static_cast<double>(m - 1));
    for (int i = 1; i < m - 1; ++i) x[i] = x[i - 1] + static_cast<double>(grid_step);
}

void CurveBandBuilder::evaluate() {
    evaluate_model(curve_point_count, fit.model_number, fit.parameter_values, model_values, fit.abscissae);
}

void CurveBandBuilder::write_curve_file(platform::TextFile& curve_file) {
    for (int i = 0; i < curve_point_count; ++i) {
        // The zeroed value is stored back, but differentiate evaluates afresh, so it does not
        // reach the derivatives.
        model_values[i] = zeroed_below_threshold(model_values[i]);
        curve_file.write_record(curve_line(i + 1, fit.abscissae[0][i], model_values[i]));
    }
    curve_file.close();
}

// Forward differences; each parameter is restored by subtracting its step
// again, so it may change in its last bit.
void CurveBandBuilder::differentiate() {
    // The base curve is evaluated again for each parameter, so that it matches the parameters as
    // they stand after the previous restore. On return model_values holds the curve with the last
    // parameter stepped, not the fitted curve.
    for (int k = 0; k < fit.parameter_count; ++k) {
        double& parameter = fit.parameter_values[k];
        const float step = parameter_step(parameter);
        evaluate();
        base_values = model_values;
        parameter = parameter + static_cast<double>(step);
        evaluate();
        parameter = parameter - static_cast<double>(step);
        for (int i = 0; i < curve_point_count; ++i) {
            jacobian[k][i] = (model_values[i] - base_values[i]) / static_cast<double>(step);
        }
    }
}

void CurveBandBuilder::compute_halfwidths() {
    // 40 points and 7 parameters give 34, which is above 30 and takes the factor 2. The check on
    // the parameter count in the input file keeps nu from going below 0.
    const std::int32_t nu = fit.data_point_count - fit.parameter_count + 1;
    // The qualifier is needed because the member of the same name hides the function.
    student_factor = curves::student_factor(nu);
    const int np = fit.parameter_count;
    for (int i = 0; i < curve_point_count; ++i) {
        double s = 0.0;
        for (int k = 0; k < np; ++k) {
            // Sums J[k] * C[k][l] * J[l] over all pairs of parameters, the variance of the curve
            // at point i as propagated from the covariance matrix.
            for (int l = 0; l < np; ++l) s = (jacobian[k][i] * jacobian[l][i]) * fit.covariance_matrix[k][l] + s;
        }
        // Rounding can leave a tiny negative sum, hence the magnitude before the root.
        const double w = platform::math::sqrt(std::fabs(s));
        confidence_halfwidth[i] = nu > LargeSampleDegrees ? w * 2.0 : static_cast<double>(student_factor) * w;
        // The prediction half-width is sqrt(n) times the confidence one: with 100 data points, ten
        // times as wide.
        prediction_halfwidth[i] = static_cast<float>(
            platform::math::sqrt(static_cast<double>(fit.data_point_count)) * confidence_halfwidth[i]);
    }
}

// In place on the curve values: up by the half-width, down by twice it,
// back up; each band value is zeroed below the threshold as it is written.
void CurveBandBuilder::write_band_files(platform::TextFile& upper_file, platform::TextFile& lower_file) {
    // A value of 10 with half-width 0.5 is written as 10.5 and 9.5 and ends at 10 again.
    // write_prediction_files starts from what is left here, including any rounding or zeroing.
    for (int i = 0; i < curve_point_count; ++i) {
        const double x = fit.abscissae[0][i];
        double& value = model_values[i];
        value = zeroed_below_threshold(value + confidence_halfwidth[i]);
        upper_file.write_record(band_line(i + 1, x, value, BandSide::Upper));
        value = zeroed_below_threshold(value - 2.0 * confidence_halfwidth[i]);
        lower_file.write_record(band_line(i + 1, x, value, BandSide::Lower));
        value = value + confidence_halfwidth[i];
    }
    upper_file.close();
    lower_file.close();
}

// Needs the curve values back in model_values, so it follows write_band_files. Unlike there, small
// values are not zeroed.
void CurveBandBuilder::write_prediction_files() {
    platform::TextFile upper_file;
    platform::TextFile lower_file;
    upper_file.open(UpperPredictionFileName, platform::OpenMode::CreateForWriting);
    lower_file.open(LowerPredictionFileName, platform::OpenMode::CreateForWriting);
    for (int i = 0; i < curve_point_count; ++i) {
        const double x = fit.abscissae[0][i];
        const double halfwidth = static_cast<double>(prediction_halfwidth[i]);
        double& value = model_values[i];
        value = value + halfwidth;
        upper_file.write_record(prediction_line(x, value));
        value = value - 2.0 * halfwidth;
        lower_file.write_record(prediction_line(x, value));
        value = value + halfwidth;
    }
    upper_file.close();
    lower_file.close();
}

void build_curve_and_bands() {
    CurveBandBuilder& state = curve_builder_state();
    // Must come before read_curve_range: it stores the data abscissae in the same array, which
    // would overwrite the ends of the grid.
    read_fit_input_files(state.fit);
    state.read_curve_range();
    const bool degrees = degrees_rule_applies(state.fit.degrees_flag, state.fit.model_number);
    if (degrees) {
        // Only the ends are converted; build_grid then steps between them in radians.
        state.grid().front() = to_radians(state.grid().front());
        state.grid().back() = to_radians(state.grid().back());
    }
    state.build_grid();
    state.evaluate();
    if (degrees) state.convert_grid(to_degrees);

    platform::TextFile curve_file;
    platform::TextFile upper_band_file;
    platform::TextFile lower_band_file;
    // Opened only after the input counts have passed their checks, so a bad count leaves earlier
    // output files alone.
    curve_file.open(CurveFileName, platform::OpenMode::CreateForWriting);
    upper_band_file.open(UpperBandFileName, platform::OpenMode::CreateForWriting);
    lower_band_file.open(LowerBandFileName, platform::OpenMode::CreateForWriting);
    state.write_curve_file(curve_file);

    if (degrees) state.convert_grid(to_radians);
    state.differentiate();
    state.compute_halfwidths();
    // Replaces the stepped curve left by differentiate, and must run before the grid goes back to
    // degrees.
    state.evaluate();
    if (degrees) state.convert_grid(to_degrees);
    state.write_band_files(upper_band_file, lower_band_file);
    state.write_prediction_files();
    write_curve_done_marker();
}

}  // namespace curves
