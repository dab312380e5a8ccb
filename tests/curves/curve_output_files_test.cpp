// The line layouts of the curve, band and prediction files.

#include <cmath>

#include <gtest/gtest.h>

#include "curves/curve_output_files.hpp"
#include "tests/support/numeric.hpp"

namespace {

// A negative number gives up the zero before its point and a three-digit exponent its letter E, so
// the fields keep their width: 1.0e100 becomes 0.1000000+101. The band lines differ only in the
// tag, and the prediction line has five decimals and no tag.
TEST(CurveLines, HoldTheFixedFieldsAndTags) {
    EXPECT_EQ("0.2500000E+01 -.1250000E+00  <--   2 (X,Y)", curves::curve_line(2, 2.5, -0.125));
    EXPECT_EQ("0.1000000+101 0.0000000E+00  <-- 500 (X,Y)", curves::curve_line(500, 1.0e100, 0.0));
    EXPECT_EQ("-.2500000E+01 0.1000000E-35  <--  41 (X,Y+f*SIGMAY)",
              curves::band_line(41, -2.5, 1.0e-36, curves::BandSide::Upper));
    EXPECT_EQ("0.2500000E+01 -.4000000E+01  <--   1 (X,Y-f*SIGMAY)",
              curves::band_line(1, 2.5, -4.0, curves::BandSide::Lower));
    EXPECT_EQ("0.25000E+01 0.10000E-35", curves::prediction_line(2.5, 1.0e-36));
}

// The threshold is 1.0e-35 in single precision, slightly above the double 1.0e-35, which is
// therefore zeroed. The threshold itself is kept, with either sign.
TEST(ZeroThreshold, ZeroesMagnitudesStrictlyBelowTheSinglePrecisionValue) {
    const double threshold = 1.0000000180025095e-35;
    EXPECT_TRUE(test_support::same_double(threshold, curves::zeroed_below_threshold(threshold)));
    EXPECT_TRUE(test_support::same_double(-threshold, curves::zeroed_below_threshold(-threshold)));
    EXPECT_TRUE(test_support::same_double(0.0, curves::zeroed_below_threshold(std::nextafter(threshold, 0.0))));
    EXPECT_TRUE(test_support::same_double(0.0, curves::zeroed_below_threshold(1.0e-35)));
    EXPECT_TRUE(test_support::same_double(0.0, curves::zeroed_below_threshold(-1.0e-36)));
}

}  // namespace
