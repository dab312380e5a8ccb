// The range check after a rebuild: the curve and confidence band files
// against 1.0e25 in single precision.

#include <filesystem>
#include <string>

#include "graph/extrapolation_range_check.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/process.hpp"
#include "tests/graph/graph_test_fixture.hpp"
#include "tests/support/fresh_run_state.hpp"

namespace {

using test_support::write_file;

struct RangeCase {
    const char* name;
    const char* points;
    const char* curve;
    const char* upper;
    const char* lower;
    bool ends_program;
};

class RangeCheckTest : public graph_test::GraphTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeCheckTest, EndsTheProgramOnAValueAtOrBeyondTheLimit) {
    const RangeCase& files = GetParam();
    write_file("GRAFIC1.DAT", files.points);
    write_file("GRAFIC3.DAT", files.curve);
    write_file("GRAF2SUP.DAT", files.upper);
    write_file("GRAF2INF.DAT", files.lower);

    if (files.ends_program) {
        EXPECT_THROW(graph::check_extrapolation_range(), platform::ProgramExit);
        EXPECT_EQ(backend.exit_status(), 0);
        const auto boxes = backend.calls_of("messageboxqq");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, platform::cp1252("Valores fora do intervalo -1.0e+25 a 1.0e+25. Modifique as "
                                                  "condições iniciais e tente de novo!"));
        EXPECT_EQ(boxes[0].detail, "Attention");
        EXPECT_EQ(boxes[0].numbers, std::vector<long>{48});
    } else {
        EXPECT_NO_THROW(graph::check_extrapolation_range());
        EXPECT_EQ(backend.count("messageboxqq"), 0u);
    }
    EXPECT_EQ(backend.calls_of("setexitqq").at(0).numbers, std::vector<long>{2});
}

constexpr const char* Points = " 1.0 2.0\r\n 2.0 3.0\r\n";
constexpr const char* Curve = "0.1000000E+01 0.2000000E+01  <--   1 (X,Y)\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, RangeCheckTest,
    ::testing::Values(
        RangeCase{"LowerBandAtTheLimit", Points, Curve, "", "0.2000000E+01 0.1000000E+26\r\n", true},
        RangeCase{"LowerBandJustBelow", Points, Curve, "", "0.2000000E+01 9.9999995e24\r\n", false},
        RangeCase{"CurveAbscissaAtMinusTheLimit", Points, "-1.0e25 0.0\r\n", "", "", true},
        RangeCase{"UpperBandSecondRecordBelowMinusTheLimit", Points, Curve,
                  "0.1 0.2\r\n0.3 -0.2000000E+26\r\n", "", true},
        // Without a curve pair the first data point stands for the curve.
        RangeCase{"EmptyCurveAndAPointBeyond", " 1.0e25 2.0\r\n", "", "", "", true},
        RangeCase{"EmptyCurveAndAPointWithin", " 1.0 2.0\r\n", "", "", "", false},
        // A record that cannot be read ends the file's pairs.
        RangeCase{"ValueAfterAnUnreadableRecord", Points, Curve, "", "0.1 0.2\r\nx y\r\n0.3 1.0e30\r\n", false}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

class RangeCheckWithoutPointsTest : public graph_test::GraphTest {};

TEST_F(RangeCheckWithoutPointsTest, ReturnsAtOnceWithoutOpeningTheCurveFiles) {
    write_file("GRAFIC1.DAT", "");
    EXPECT_NO_THROW(graph::check_extrapolation_range());
    for (const char* name : {"GRAFIC3.DAT", "GRAF2SUP.DAT", "GRAF2INF.DAT"}) {
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
}

// The pairs a check reads stay for the next check of the same run; a new
// run holds none of them. The first run ends on a data point beyond the
// limit; the second has no data file that opens and no curve pair, so its
// extremes are those of the pair in slot 1, which must be the start value.
TEST(RangeCheckAcrossRuns, ANewRunHoldsNoPairOfTheRunBefore) {
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    {
        test_support::FreshRunState first_run;
        write_file("GRAFIC1.DAT", " 1.0e25 2.0\r\n");
        write_file("GRAFIC3.DAT", "");
        ASSERT_THROW(graph::check_extrapolation_range(), platform::ProgramExit);
    }
    test_support::FreshRunState second_run;
    std::filesystem::remove("GRAFIC1.DAT");
    std::filesystem::create_directory("GRAFIC1.DAT");
    EXPECT_NO_THROW(graph::check_extrapolation_range());
    EXPECT_EQ(backend.count("messageboxqq"), 1u);
}

}  // namespace
