/*
 * Draws lines, rectangles and ellipses on small rasters and compares the result with pictures made
 * of '#' and '.'. The tables hold cases worked out by hand, while the property tests go through
 * whole ranges of lines and boxes and check rules such as symmetry and pixel counts. The last
 * tests put a surface on memory with a wider stride, where the extra columns show whether painting
 * stays within the surface's own width.
 */
#include "platform/window/raster.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::OwnedRaster;
using platform::RasterSurface;

constexpr platform::RgbColor Ink = 0xFF0000;
constexpr platform::RgbColor Paper = 0xFFFFFF;

// The surface as rows of '#' (ink) and '.' (anything else).
std::vector<std::string> art(const RasterSurface& surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.width(); ++x) row += surface.pixel(x, y) == Ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Starts from a fresh raster for each line, so two results can be compared as whole pictures.
std::vector<std::string> line_art(int width, int height, int x1, int y1, int x2, int y2) {
    OwnedRaster raster(width, height, Paper);
    raster.surface().line(x1, y1, x2, y2, Ink);
    return art(raster.surface());
}

// The ends may lie outside the picture; its rows must all have one length, because the raster's
// width is taken from the first.
struct LineCase {
    int x1, y1, x2, y2;
    std::vector<std::string> expected;
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PaintsBothEndsAndTheSamePixelsReversed) {
    const LineCase& c = GetParam();
    const int width = static_cast<int>(c.expected.front().size());
    const int height = static_cast<int>(c.expected.size());
    EXPECT_EQ(line_art(width, height, c.x1, c.y1, c.x2, c.y2), c.expected);
    // Reversal matters where a line passes exactly between two pixels. From (0,0) to (4,1) the
    // height at x = 2 is 0.5 and row 1 is taken; rounding relative to the starting end would pick
    // row 0 on the way back.
    EXPECT_EQ(line_art(width, height, c.x2, c.y2, c.x1, c.y1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(LineCase{2, 2, 2, 2, {".....", ".....", "..#..", ".....", "....."}},
                      LineCase{0, 1, 4, 1, {".....", "#####", "....."}},
                      LineCase{1, 0, 1, 3, {".#.", ".#.", ".#.", ".#."}},
                      LineCase{0, 0, 3, 3, {"#...", ".#..", "..#.", "...#"}},
                      LineCase{0, 3, 3, 0, {"...#", "..#.", ".#..", "#..."}},
                      LineCase{0, 0, 4, 1, {"##...", "..###"}},
                      LineCase{0, 0, 5, 2, {"##....", "..##..", "....##"}},
                      LineCase{0, 0, 1, 4, {"#.", "#.", ".#", ".#", ".#"}},
                      // Partly outside: only the part on the surface is painted.
                      LineCase{-2, 1, 6, 1, {"....", "####", "...."}},
                      LineCase{-3, -3, 2, 2, {"#..", ".#.", "..#"}},
                      LineCase{-32768, 1, 32767, 1, {"....", "####"}}));

// Every line between two points of a small grid: its reverse paints the same
// pixels, it is 8-connected with one pixel per step of its longer axis, and it
// holds both ends.
TEST(LineProperties, EveryLineOfASmallGrid) {
    // a and b number the grid's cells row by row, so a = 9 is column 2, row 1. The loops cover all
    // 49 x 49 pairs, including lines of a single point.
    constexpr int Size = 7;
    for (int a = 0; a < Size * Size; ++a) {
        for (int b = 0; b < Size * Size; ++b) {
            const int x1 = a % Size, y1 = a / Size, x2 = b % Size, y2 = b / Size;
            const auto forward = line_art(Size, Size, x1, y1, x2, y2);
            ASSERT_EQ(forward, line_art(Size, Size, x2, y2, x1, y1)) << x1 << "," << y1 << " " << x2 << "," << y2;
            int painted = 0;
            for (const auto& row : forward) painted += static_cast<int>(std::ranges::count(row, '#'));
            // One pixel per step of the longer axis and one for the start: (0,0) to (5,2) paints 6
            // pixels, a single point 1.
            ASSERT_EQ(painted, std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
            ASSERT_EQ(forward[y1][x1], '#');
            ASSERT_EQ(forward[y2][x2], '#');
        }
    }
}

TEST(Rectangle, OutlineAndFilledIncludeTheirEdgesWithCornersInEitherOrder) {
    OwnedRaster outline(6, 5, Paper);
    // The corners come as bottom right, then top left. Columns 1 to 4 and rows 0 to 3 are painted,
    // both edges included.
    outline.surface().rectangle(false, 4, 3, 1, 0, Ink);
    EXPECT_EQ(art(outline.surface()), (std::vector<std::string>{".####.", ".#..#.", ".#..#.", ".####.", "......"}));

    OwnedRaster filled(6, 5, Paper);
    filled.surface().rectangle(true, 1, 3, 4, 1, Ink);
    EXPECT_EQ(art(filled.surface()), (std::vector<std::string>{"......", ".####.", ".####.", ".####.", "......"}));
}

TEST(Rectangle, LargerThanTheSurfaceIsClipped) {
    OwnedRaster outline(4, 3, Paper);
    // Only the top edge, row 0, crosses the surface; the left side is at column -1, the right side
    // and the bottom at 10. Moving the box's corners onto the surface instead of clipping would
    // wrongly draw a full frame.
    outline.surface().rectangle(false, -1, 0, 10, 10, Ink);
    EXPECT_EQ(art(outline.surface()), (std::vector<std::string>{"####", "....", "...."}));

    OwnedRaster filled(4, 3, Paper);
    filled.surface().rectangle(true, -30000, -30000, 30000, 30000, Ink);
    EXPECT_EQ(art(filled.surface()), (std::vector<std::string>{"####", "####", "####"}));
}

// x1, y1 and x2, y2 are opposite corners of the box, both inside it and in either order.
struct EllipseCase {
    bool filled;
    int x1, y1, x2, y2;
    std::vector<std::string> expected;
};

class EllipseTest : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseTest, IsInscribedInItsBox) {
    const EllipseCase& c = GetParam();
    OwnedRaster raster(static_cast<int>(c.expected.front().size()), static_cast<int>(c.expected.size()), Paper);
    raster.surface().ellipse(c.filled, c.x1, c.y1, c.x2, c.y2, Ink);
    EXPECT_EQ(art(raster.surface()), c.expected);
}

// The last case is a 5 x 5 disc centred on pixel (0,0), of which the lower right part shows. Its
// bottom row covers columns -1 to 1, so two pixels remain in row 2, while the rows above reach
// column 2.
INSTANTIATE_TEST_SUITE_P(
    Ellipses, EllipseTest,
    ::testing::Values(
        // The data point marker: a 5 x 5 disc.
        EllipseCase{true, 1, 1, 5, 5, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
        EllipseCase{false, 5, 5, 1, 1, {".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}},
        EllipseCase{true, 0, 0, 0, 0, {"#."}},
        EllipseCase{true, 0, 0, 1, 0, {"##."}},
        EllipseCase{true, 0, 0, 3, 3, {".##.", "####", "####", ".##."}},
        // A flat ellipse still reaches the ends of its box.
        EllipseCase{true, 0, 0, 9, 1, {"##########", "##########"}},
        EllipseCase{false, 0, 0, 9, 2, {".########.", "#........#", ".########."}},
        EllipseCase{false, 0, 0, 11, 4, {"..########..", ".#........#.", "#..........#", ".#........#.", "..########.."}},
        // Off the surface: only what falls on it.
        EllipseCase{true, -2, -2, 2, 2, {"###.", "###.", "##.."}}));

TEST(Ellipse, SuperzoomMarkerIsA15By15Disc) {
    OwnedRaster raster(17, 17, Paper);
    raster.surface().ellipse(true, 1, 1, 15, 15, Ink);
    const auto rows = art(raster.surface());
    EXPECT_EQ(rows[0], std::string(17, '.'));
    // The box covers rows and columns 1 to 15, so row 1 is its top, row 8 its middle and row 15
    // its bottom. Five pixels in the middle of the top row leave five free columns of the box on
    // either side.
    EXPECT_EQ(rows[1], "......#####......");
    EXPECT_EQ(rows[8], ".###############.");
    EXPECT_EQ(rows[15], "......#####......");
    EXPECT_EQ(rows[16], std::string(17, '.'));
    for (const auto& row : rows) EXPECT_EQ(row.front(), '.');
}

// For every box up to 12 x 12: the filled ellipse touches all four sides of
// its box, is symmetric, and its outline is exactly its pixels that have a
// side neighbour outside it.
TEST(EllipseProperties, EveryBoxUpTo12By12) {
    for (int w = 1; w <= 12; ++w) {
        for (int h = 1; h <= 12; ++h) {
            // One pixel of paper is left around the box. It shows paint that spills over, and it
            // lets the neighbour check below look one pixel past the box without leaving the
            // picture.
            OwnedRaster filled(w + 2, h + 2, Paper);
            filled.surface().ellipse(true, 1, 1, w, h, Ink);
            OwnedRaster outline(w + 2, h + 2, Paper);
            outline.surface().ellipse(false, 1, 1, w, h, Ink);
            const auto disc = art(filled.surface());
            const auto ring = art(outline.surface());
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            ASSERT_NE(disc[1].find('#'), std::string::npos);
            ASSERT_NE(disc[static_cast<std::size_t>(h)].find('#'), std::string::npos);
            // Which row touches the sides depends on the height, so touches are gathered over all
            // rows and checked after the loop.
            bool left = false, right = false;
            for (int y = 0; y < h + 2; ++y) {
                const auto& row = disc[static_cast<std::size_t>(y)];
                left = left || row[1] == '#';
                right = right || row[static_cast<std::size_t>(w)] == '#';
                ASSERT_EQ(row, std::string(row.rbegin(), row.rend()));
                // Row y mirrors row h + 1 - y: with h = 5, row 1 pairs with row 5 and the margin
                // row 0 with row 6.
                ASSERT_EQ(row, disc[static_cast<std::size_t>(h + 1 - y)]);
                ASSERT_EQ(row.front(), '.');
                ASSERT_EQ(row.back(), '.');
            }
            ASSERT_TRUE(left && right);
            for (int y = 1; y <= h; ++y) {
                for (int x = 1; x <= w; ++x) {
                    const auto at = [&](int cx, int cy) { return disc[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] == '#'; };
                    // Only side neighbours count, not diagonal ones. In the 5 x 5 disc, pixel
                    // (2,2) has paper diagonally at (1,1) but ink on its four sides, so the
                    // outline leaves it free.
                    const bool border = at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1));
                    ASSERT_EQ(ring[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#', border) << x << "," << y;
                }
            }
        }
    }
}

// Boxes as wide as 16-bit coordinates allow: the ellipse's middle covers the
// surface; the right end of a box 65535 pixels wide lands on column 0 alone.
TEST(Ellipse, TheWidestBoxOfSixteenBitCoordinates) {
    OwnedRaster middle(4, 4, Paper);
    // The box is 65536 pixels wide and high, and the product of two such sides, 2^32, no longer
    // fits in 32 bits. Its centre lies between pixels -1 and 0, so the 4 x 4 surface is deep
    // inside.
    middle.surface().ellipse(true, -32768, -32768, 32767, 32767, Ink);
    EXPECT_EQ(art(middle.surface()), (std::vector<std::string>{"####", "####", "####", "####"}));

    OwnedRaster edge(3, 3, Paper);
    // Three rows high, the ellipse reaches its right end at column 0 in the middle row only; the
    // top and bottom rows end further left, off the surface.
    edge.surface().ellipse(false, -65534, 0, 0, 2, Ink);
    EXPECT_EQ(art(edge.surface()), (std::vector<std::string>{"...", "#..", "..."}));
}

TEST(Surface, PaintsOnlyItsOwnColumnsOfAWiderStride) {
    // Three rows of five values, of which the surface owns the first three. The marker value in
    // columns 3 and 4 shows whether something painted past the width.
    std::vector<std::uint32_t> memory(3 * 5, 0x12345678u);
    RasterSurface surface(memory.data(), 3, 3, 5);
    surface.clear(Paper);
    // Runs past both sides; without clipping at the width it would go on into columns 3 and 4 and
    // then into row 2.
    surface.line(-5, 1, 10, 1, Ink);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(memory[static_cast<std::size_t>(y * 5 + 3)], 0x12345678u);
        EXPECT_EQ(memory[static_cast<std::size_t>(y * 5 + 4)], 0x12345678u);
    }
    // Index 5 is the first pixel of row 1. In memory the colour carries 0xFF in its top byte,
    // which pixel() leaves out of its answer.
    EXPECT_EQ(memory[5], 0xFFFF0000u);
    EXPECT_EQ(surface.pixel(2, 1), Ink);
    EXPECT_EQ(surface.pixel(2, 2), Paper);
    // Column 3 exists in memory but lies outside the surface, so the width is the limit and not
    // the stride.
    EXPECT_THROW(surface.pixel(3, 0), std::out_of_range);
}

struct ScrollCase {
    int rows;
    std::vector<platform::RgbColor> expected;  // column 0, top to bottom
};

// Rows move up by the scroll and those left free at the bottom take the
// colour, within the surface's own columns; a scroll of the height or more
// leaves only the colour, one of none or fewer changes nothing.
TEST(Surface, ScrollsUpByRowsFillingThoseLeftFree) {
    constexpr platform::RgbColor Fill = 0x00FF00;
    const std::vector<ScrollCase> cases = {
        {1, {2, 3, Fill}}, {2, {3, Fill, Fill}}, {3, {Fill, Fill, Fill}},
        {40, {Fill, Fill, Fill}}, {0, {1, 2, 3}}, {-2, {1, 2, 3}},
    };
    for (const ScrollCase& c : cases) {
        std::vector<std::uint32_t> memory(3 * 5, 0x12345678u);
        RasterSurface surface(memory.data(), 3, 3, 5);
        // Rows 0, 1 and 2 get the colours 1, 2 and 3, so a scroll by one row must leave 2, 3 and
        // the fill colour.
        for (int y = 0; y < 3; ++y) surface.line(0, y, 2, y, static_cast<platform::RgbColor>(y + 1));
        surface.scroll_up(c.rows, Fill);
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(surface.pixel(0, y), c.expected[static_cast<std::size_t>(y)]) << c.rows << " row " << y;
            // The last column of the surface's own, to show that rows move at their full width.
            EXPECT_EQ(surface.pixel(2, y), c.expected[static_cast<std::size_t>(y)]) << c.rows << " row " << y;
            EXPECT_EQ(memory[static_cast<std::size_t>(y * 5 + 3)], 0x12345678u) << c.rows << " row " << y;
        }
    }
}

}  // namespace
