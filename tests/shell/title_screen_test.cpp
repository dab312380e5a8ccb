/*
 * Draws the title screen on a canvas of known size and checks the recorded calls, pixels and
 * palette entries against hand-calculated positions. The points file decides what goes in the box:
 * with one point the feature names appear, with two a small preview of the points with labelled
 * axes. The letter column always comes first and takes twelve texts, so the tests skip those to
 * reach the contents of the box. The preview tests cover axes that start at zero, are offset,
 * cross zero or have no span.
 */
#include "shell/title_screen.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/window_state.hpp"
#include "shell/canvas_setup.hpp"
#include "tests/support/fresh_run_state.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using test_support::RecordedCall;

class TitleScreen : public test_support::RecordingBackendTest {
protected:
    // An 800 x 600 canvas (or another height) and the given points file.
    void draw(std::string_view points, std::int16_t height = 600) {
        // The points file has to exist before title_screen runs, as its contents select what is
        // drawn.
        test_support::write_file("GRAFIC1.DAT", points);
        shell::configure_canvas(800, height);
        // Forgets the calls made while the canvas was set up, so that counts and positions refer
        // to the title screen alone.
        backend.clear_calls();
        shell::title_screen();
    }

    std::vector<RecordedCall> texts() const { return backend.calls_of("outgtext"); }

    // The texts drawn, in order.
    std::vector<std::string> text_strings() const {
        std::vector<std::string> drawn;
        for (const RecordedCall& call : texts()) drawn.push_back(call.text);
        return drawn;
    }

    test_support::FreshRunState run_state;
    test_support::TempDirectory directory;
};

TEST_F(TitleScreen, DrawsTheBandAtTheCanvasEdge) {
    draw("");
    const auto boxes = backend.calls_of("rectangle");
    ASSERT_GE(boxes.size(), 2u);
    // x0 = 800 - 135, ya = 360, yb = 360 - 360 / 1.7 - 67 = 81.
    EXPECT_EQ(boxes[0].numbers, (std::vector<long>{3, 668, 0, 845, 600}));
    EXPECT_EQ(boxes[0].colour, 0xA0A0A0u);
    EXPECT_EQ(boxes[1].numbers, (std::vector<long>{3, 664, 0, 674, 81}));
    EXPECT_EQ(boxes[1].colour, 0x808080u);
    // The groove at yb: dark, light, dark; the light line turns up at x0 + 10.
    EXPECT_EQ(backend.pixel(100, 81), 0x000000u);
    EXPECT_EQ(backend.pixel(100, 82), 0xC0C0C0u);
    EXPECT_EQ(backend.pixel(675, 40), 0xC0C0C0u);
    EXPECT_EQ(backend.palette_entry(27), 0x707070u);
    EXPECT_EQ(backend.palette_entry(25), 0x505050u);
}

TEST_F(TitleScreen, DrawsTheLetterColumnWithItsShadowsAndPauses) {
    draw("");
    const auto drawn = texts();
    // Four letters with three passes each. The texts are indexed below as 3 * letter + pass.
    ASSERT_GE(drawn.size(), 12u);
    // Each pass is moved 4 right and 4 down from the one before. The second letter starts 10
    // further left and 90 lower than the first.
    const std::vector<std::vector<long>> positions{{680, 0}, {684, 4}, {688, 8}, {670, 90}, {674, 94}, {678, 98}};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(std::vector<long>(drawn[i].numbers.begin(), drawn[i].numbers.begin() + 2), positions[i]) << i;
    }
    for (std::size_t letter = 0; letter < 4; ++letter) {
        for (std::size_t pass = 0; pass < 3; ++pass) {
            EXPECT_EQ(drawn[3 * letter + pass].text, shell::TitleLetters[letter]);
            EXPECT_EQ(drawn[3 * letter + pass].detail, "t'Arial'h95w61i");
        }
    }
    // The two grey shadows are drawn first and the letter itself last, so it lies on top of them.
    EXPECT_EQ(drawn[0].colour, 0x707070u);
    EXPECT_EQ(drawn[1].colour, 0x505050u);
    EXPECT_EQ(drawn[2].colour, 0x000080u);

    std::vector<long> pauses;
    for (const RecordedCall& call : backend.calls_of("sleepqq")) pauses.push_back(call.numbers[0]);
    // One long pause and two short ones per letter, 4 * (30 + 10 + 10) = 200 ms in all. The
    // backend adds them up.
    EXPECT_EQ(pauses, (std::vector<long>{30, 10, 10, 30, 10, 10, 30, 10, 10, 30, 10, 10}));
    EXPECT_EQ(backend.total_sleep_ms(), 200u);
}

TEST_F(TitleScreen, OnePointShowsTheFeatureNames) {
    draw(" 1.0 2.0\r\n");
    const auto drawn = texts();
    // Twelve texts for the letters and nine for the names, three names with three passes each. The
    // passes of a name are 2 across and 1 down apart.
    ASSERT_EQ(drawn.size(), 21u);
    // L = 140, T = 127, B = 372: D = 65.
    const std::vector<std::pair<std::string, std::vector<long>>> expected{
        {"Ajuste de Curvas", {75, 143}},    {"Ajuste de Curvas", {77, 144}},    {"Ajuste de Curvas", {79, 145}},
        {"Tratamento de Dados", {75, 219}}, {"Tratamento de Dados", {77, 220}}, {"Tratamento de Dados", {79, 221}},
        {"Ferramentas", {75, 295}},         {"Ferramentas", {77, 296}},         {"Ferramentas", {79, 297}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RecordedCall& call = drawn[12 + i];
        EXPECT_EQ(call.text, expected[i].first);
        EXPECT_EQ(std::vector<long>(call.numbers.begin(), call.numbers.begin() + 2), expected[i].second) << i;
        EXPECT_EQ(call.detail, "t'times new roman'h55");
    }
    // A single point is not enough for the preview, so no point marker may be drawn.
    EXPECT_EQ(backend.count("ellipse"), 0u);
    // The raised box's face.
    EXPECT_EQ(backend.pixel(300, 300), 0xEDCBA9u);
}

// Each edge of the box is truncated as a whole: on a canvas 90 high the top
// edge 90 * 0.25 - 23 = -0.5 is 0, not 22 - 23.
TEST_F(TitleScreen, TruncatesEachBoxEdgeAsAWhole) {
    draw("", 90);
    std::vector<long> frame;
    for (const RecordedCall& call : backend.calls_of("rectangle")) {
        // The frame is recognised by its colour, since the number of rectangles before it is of no
        // interest here.
        if (call.colour == 0x909090u) frame = call.numbers;
    }
    // L = 18 + 20 = 38, R = 72 + 60 = 132, T = 0, B = 54 + 12 = 66.
    EXPECT_EQ(frame, (std::vector<long>{3, 38 - 74, 0 - 30, 132 + 30, 66 + 44}));
}

TEST_F(TitleScreen, TwoPointsShowThePreview) {
    draw(" 2.0 1.0\r\n 9.0 3.0\r\n");
    const auto drawn = text_strings();
    const std::vector<std::string> after_letters(drawn.begin() + 12, drawn.end());
    // Every x positive and 2 < 4.5: the axis starts at 0; y likewise (1 < 1.5).
    EXPECT_EQ(after_letters, (std::vector<std::string>{"X", "X", "Y", "Y", ".000E+00", "0.9E+01  ", ".000E+00",
                                                       "0.3E+01  "}));
    const auto points = backend.calls_of("ellipse");
    ASSERT_EQ(points.size(), 2u);
    // Scale across (540 - 140) / 9, up (372 - 127) / 3.
    EXPECT_EQ(points[0].numbers, (std::vector<long>{3, 226, 288, 230, 292}));
    EXPECT_EQ(points[1].numbers, (std::vector<long>{3, 538, 125, 542, 129}));
    EXPECT_EQ(points[0].colour, 0x0000FFu);
    // No file named maxmin may be left in the directory after the preview.
    EXPECT_FALSE(std::filesystem::exists("maxmin"));
}

TEST_F(TitleScreen, OffsetAndMixedAxesLabelTheirEnds) {
    draw(" -4.0 10.0\r\n 6.0 12.0\r\n");
    const auto drawn = text_strings();
    // Skips the twelve letter texts and the four for the axis names, X and Y being drawn twice
    // each.
    const std::vector<std::string> labels(drawn.begin() + 16, drawn.end());
    // Across mixed: the origin at 140 + 4 * 40 = 300 is far from both ends.
    // Up offset (10 >= 6): the lowest value labels the bottom.
    EXPECT_EQ(labels, (std::vector<std::string>{"-0.4E+01 ", ".000E+00", "0.6E+01  ", "0.1E+02  ", "0.1E+02  "}));
    const auto points = backend.calls_of("ellipse");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].numbers, (std::vector<long>{3, 138, 370, 142, 374}));
    EXPECT_EQ(points[1].numbers, (std::vector<long>{3, 538, 125, 542, 129}));
}

TEST_F(TitleScreen, AnAxisWithoutSpanPutsItsPointsOnTheOrigin) {
    draw(" -3.0 1.0\r\n -3.0 2.0\r\n");
    const auto points = backend.calls_of("ellipse");
    ASSERT_EQ(points.size(), 2u);
    // Every x is -3: a negative offset axis with nothing to divide by.
    EXPECT_EQ(points[0].numbers[1], 538);
    EXPECT_EQ(points[1].numbers[1], 538);
}

}  // namespace
