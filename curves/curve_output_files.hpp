#pragma once

// The lines of the curve, band and prediction files and the completion
// marker.

#include <string>
#include <string_view>

namespace curves {

// A y value of smaller magnitude is written as 0 in the curve and band
// files: the single precision 1.0e-35, widened.
inline constexpr double ZeroThreshold = static_cast<double>(1.0e-35f);

// The value, or 0.0 when its magnitude is below ZeroThreshold.
double zeroed_below_threshold(double value);

enum class BandSide { Upper, Lower };

// "0.2500000E+01 -.1250000E+00  <--   2 (X,Y)" for point 2 at (2.5, -0.125).
std::string curve_line(int point, double x, double y);
// The curve line with " (X,Y+f*SIGMAY)" or " (X,Y-f*SIGMAY)" as its tag.
std::string band_line(int point, double x, double value, BandSide side);
// "0.25000E+01 -.12500E+00" for (2.5, -0.125): x and the value in
// E11.5, one blank between.
std::string prediction_line(double x, double value);

// The completion marker's one item: a free-format write of it gives "  1".
inline constexpr std::string_view CurveDoneText = " 1";

}  // namespace curves
