/*
 * Formats single lines for the builder's output files and leaves opening, writing and closing to
 * the caller.
 */
#include "curves/curve_output_files.hpp"

#include <cmath>

#include "platform/files/field_formats.hpp"

namespace curves {
namespace {

// The point number is three wide, enough for the 500 points a curve may have; each tag brings its
// own leading blank.
std::string point_line(int point, double x, double y, std::string_view tag) {
    std::string line = platform::format_e(x, 13, 7);
    line += ' ';
    line += platform::format_e(y, 13, 7);
    line += "  <-- ";
    line += platform::format_i(point, 3);
    line += tag;
    return line;
}

}  // namespace

// The comparison is strict and ignores the sign: -5.0e-36 becomes 0, while the threshold itself
// and a NaN pass unchanged.
double zeroed_below_threshold(double value) { return std::fabs(value) < ZeroThreshold ? 0.0 : value; }

std::string curve_line(int point, double x, double y) { return point_line(point, x, y, " (X,Y)"); }

std::string band_line(int point, double x, double value, BandSide side) {
    return point_line(point, x, value, side == BandSide::Upper ? " (X,Y+f*SIGMAY)" : " (X,Y-f*SIGMAY)");
}

std::string prediction_line(double x, double value) {
    std::string line = platform::format_e(x, 11, 5);
    line += ' ';
    line += platform::format_e(value, 11, 5);
    return line;
}

}  // namespace curves
