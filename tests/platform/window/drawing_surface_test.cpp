#include "platform/window/drawing_surface.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::DrawingSurface;
using platform::RgbColor;
using platform::XYCoord;

constexpr RgbColor Paper = 0xFFFFFF;
constexpr RgbColor Ink = 0x0000FF;

DrawingSurface white_surface(int width, int height) {
    DrawingSurface surface(width, height);
    surface.set_background_rgb(Paper);
    surface.clear();
    return surface;
}

// The surface as rows of '#' (ink) and '.' (paper); any other colour '?'.
std::vector<std::string> art(const DrawingSurface& surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.width(); ++x) {
            const RgbColor pixel = surface.pixel(x, y);
            row += pixel == Ink ? '#' : pixel == Paper ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(DrawingSurface, StartsBlackAndLinesRunFromThePositionInTheCurrentColour) {
    DrawingSurface black(3, 2);
    EXPECT_EQ(black.pixel(2, 1), 0x000000u);

    DrawingSurface surface = white_surface(5, 3);
    surface.set_color_rgb(Ink);
    surface.move_to({1, 0});
    EXPECT_EQ(surface.line_to({3, 0}), 1);
    EXPECT_EQ(surface.line_to({3, 2}), 1) << "the second line starts where the first ended";
    EXPECT_EQ(art(surface), (std::vector<std::string>{".###.", "...#.", "...#."}));
    EXPECT_EQ(surface.state().position().x, 3);
    EXPECT_EQ(surface.state().position().y, 2);
}

struct FigureCase {
    std::int16_t control;
    std::int16_t answer;
    std::vector<std::string> rectangle;
    std::vector<std::string> ellipse;
};

// 2 draws the outline, 3 the filled figure; every other control draws
// nothing and answers 0.
TEST(DrawingSurface, FiguresTakeTheOutlineAndFillControlsOnly) {
    const std::vector<std::string> blank = {".....", ".....", "....."};
    const std::vector<FigureCase> cases = {
        {platform::GborderOnly, 1, {"#####", "#...#", "#####"}, {".###.", "#...#", ".###."}},
        {platform::GfillInterior, 1, {"#####", "#####", "#####"}, {".###.", "#####", ".###."}},
        {0, 0, blank, blank}, {1, 0, blank, blank}, {4, 0, blank, blank}, {-1, 0, blank, blank},
    };
    for (const FigureCase& c : cases) {
        DrawingSurface rectangle = white_surface(5, 3);
        rectangle.set_color_rgb(Ink);
        EXPECT_EQ(rectangle.rectangle(c.control, 4, 2, 0, 0), c.answer) << c.control;
        EXPECT_EQ(art(rectangle), c.rectangle) << c.control;

        DrawingSurface ellipse = white_surface(5, 3);
        ellipse.set_color_rgb(Ink);
        EXPECT_EQ(ellipse.ellipse(c.control, 0, 0, 4, 2), c.answer) << c.control;
        EXPECT_EQ(art(ellipse), c.ellipse) << c.control;
    }
}

// CLEARSCREEN keeps the position; a new surface takes the new size, the
// background of the moment and the origin. Both start standard output at
// the top again.
TEST(DrawingSurface, ClearAndNewSurfaceFillWithTheBackground) {
    DrawingSurface surface = white_surface(4, 6);
    surface.next_output_band(2);
    surface.next_output_band(2);
    surface.move_to({3, 5});
    surface.set_background_rgb(Ink);
    surface.clear();
    EXPECT_EQ(art(surface), std::vector<std::string>(6, "####"));
    EXPECT_EQ(surface.state().position().x, 3);
    EXPECT_EQ(surface.next_output_band(2).line, 0);

    surface.next_output_band(2);
    surface.set_background_rgb(Paper);
    surface.renew(2, 3);
    EXPECT_EQ(surface.width(), 2);
    EXPECT_EQ(art(surface), std::vector<std::string>(3, ".."));
    EXPECT_EQ(surface.state().position().x, 0);
    EXPECT_EQ(surface.state().position().y, 0);
    EXPECT_EQ(surface.next_output_band(2).line, 0);
}

struct OutputCase {
    int height;
    std::vector<int> bands;          // the top row of each line's band
    std::vector<RgbColor> expected;  // the rows after the last line
};

// Lines of 3 rows on a surface whose rows start in colours of their own.
// After each line the test marks the top row of its band as the line's text
// would be (1, 2, 3, ...), so the rows show where each line ended up after
// the scrolls.
TEST(DrawingSurface, StandardOutputFillsItsBandAndScrollsByOneLineWhenFull) {
    constexpr int LineHeight = 3;
    const std::vector<OutputCase> cases = {
        // Two lines and a row: the third line scrolls, the row below the
        // last line is left to the background.
        {7, {0, 3, 3}, {2, Paper, Paper, 3, Paper, Paper, Paper}},
        {6, {0, 3, 3, 3}, {3, Paper, Paper, 4, Paper, Paper}},
        // Lower than one line: each line scrolls the last one away.
        {2, {0, 0, 0}, {3, Paper}},
        {3, {0, 0}, {2, Paper, Paper}},
    };
    for (const OutputCase& c : cases) {
        DrawingSurface surface = white_surface(2, c.height);
        for (std::int16_t y = 0; y < c.height; ++y) {
            surface.set_color_rgb(static_cast<RgbColor>(0x100 + y));
            surface.rectangle(platform::GfillInterior, 0, y, 1, y);
        }
        std::vector<int> bands;
        for (std::size_t line = 0; line < c.bands.size(); ++line) {
            const DrawingSurface::OutputBand band = surface.next_output_band(LineHeight);
            EXPECT_EQ(band.top, band.line * LineHeight);
            bands.push_back(band.top);
            surface.set_color_rgb(static_cast<RgbColor>(line + 1));
            surface.rectangle(platform::GfillInterior, 0, static_cast<std::int16_t>(band.top), 1,
                              static_cast<std::int16_t>(band.top));
        }
        EXPECT_EQ(bands, c.bands) << "height " << c.height;
        std::vector<RgbColor> rows;
        for (int y = 0; y < c.height; ++y) rows.push_back(surface.pixel(1, y));
        EXPECT_EQ(rows, c.expected) << "height " << c.height;
    }
}

}  // namespace
