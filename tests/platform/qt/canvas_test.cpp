/*
 * Drives the window and drawing calls of the platform and judges them by the pixels of a canvas
 * snapshot. The fixture supplies the layer; a test typically sets a small window, chooses a white
 * background, clears, draws and takes the picture. The background has to be chosen before
 * clearscreen, which paints with it, because the helpers take every pixel that is not white for
 * ink. Expected pixels come from the rasteriser drawn on directly, or from the box around the ink.
 */
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>
#include <thread>

#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/qt/window_config.hpp"
#include "platform/window/raster.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

constexpr RgbColor White = 0xFFFFFF;

// The mask drops the alpha byte that QImage puts on top, so 0xFF008000 compares equal to the
// colour 0x008000.
RgbColor pixel_of(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// The ink's bounding box on a white surface; empty when nothing was drawn.
QRect ink_box(const QImage& image) {
    // Starts as a null rectangle, which leaves a union unchanged, so the first ink pixel alone
    // becomes the box.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pixel_of(image, x, y) != White) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

using QtCanvasTest = QtLayerTest;

TEST_F(QtCanvasTest, LinesRectanglesAndEllipsesEqualTheRasterisersPixels) {
    constexpr int Width = 96;
    constexpr int Height = 64;
    WindowConfig config = config_of(Width, Height);
    ASSERT_TRUE(setwindowconfig(config));

    // The reference starts white, like the canvas after its clearing, and gets the same shapes by
    // direct calls further down.
    OwnedRaster expected(Width, Height, White);
    RasterSurface& raster = expected.surface();
    // Drawn from a program thread, as the system draws.
    std::thread program([] {
        setbkcolorrgb(White);
        clearscreen(0);
        setcolor(4);  // #800000
        moveto(3, 2);
        lineto(90, 60);
        lineto(pixel16(0x10000 + 5), 40);  // a wide value passes its low 16 bits
        setcolorrgb(0x0000FF);
        rectangle(GborderOnly, 70, 5, 50, 30);
        // Begins left of the surface and ends below its 64 rows, so clipping is compared too; the
        // second ellipse does the same at the right edge.
        rectangle(GfillInterior, -10, 50, 8, 70);
        setcolor(2);
        ellipse(GborderOnly, 10, 10, 45, 31);
        ellipse(GfillInterior, 60, 35, 101, 70);
        ellipse(GfillInterior, 30, 40, 30, 40);
    });
    // The snapshot may be taken only when all drawing calls have been made.
    program.join();
    raster.line(3, 2, 90, 60, 0x800000);
    // Starts where the first line ended, since lineto draws from the current position and moves
    // it; x is 5, the low 16 bits of the wide value.
    raster.line(90, 60, 5, 40, 0x800000);
    raster.rectangle(false, 70, 5, 50, 30, 0x0000FF);
    raster.rectangle(true, -10, 50, 8, 70, 0x0000FF);
    raster.ellipse(false, 10, 10, 45, 31, 0x008000);
    raster.ellipse(true, 60, 35, 101, 70, 0x008000);
    raster.ellipse(true, 30, 40, 30, 40, 0x008000);

    const QImage drawn = layer_.canvas().snapshot();
    ASSERT_EQ(drawn.size(), QSize(Width, Height));
    int differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) differing += pixel_of(drawn, x, y) != raster.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // Guards against two equal but empty pictures: the reference itself must hold more than 100
    // pixels of the last colour, written here with full alpha.
    EXPECT_GT(static_cast<int>(std::count(expected.pixels().begin(), expected.pixels().end(), 0xFF008000u)), 100);
}

TEST_F(QtCanvasTest, WindowConfigWritesBackItsChoicesAndClearsTheSurface) {
    // Set before the window is configured, so that the pixel checked further down shows whether a
    // new surface is filled with the background colour.
    setbkcolorrgb(0x123456);
    // A width and height of -1 leave the size open, and the call writes back the one it chose,
    // here the whole screen.
    WindowConfig chosen = config_of(-1, -1);
    EXPECT_TRUE(setwindowconfig(chosen));
    const QSize screen = layer_.frame().screen()->geometry().size();
    EXPECT_EQ(chosen.width, screen.width());
    EXPECT_EQ(chosen.height, screen.height());
    EXPECT_GT(chosen.text_columns, 0);
    EXPECT_GT(chosen.text_rows, 0);
    EXPECT_EQ(chosen.colours, 256);
    EXPECT_EQ(layer_.frame().child_window().windowTitle(), QStringLiteral("PLOT"));

    WindowConfig again = chosen;
    again.width = 801;
    again.height = 600;
    EXPECT_TRUE(setwindowconfig(again)) << "the values written back apply unchanged";
    const QImage surface = layer_.canvas().snapshot();
    EXPECT_EQ(surface.size(), QSize(801, 600));
    EXPECT_EQ(pixel_of(surface, 400, 300), 0x123456u);

    // A size beyond the limit answers false but still takes effect: the width is cut to
    // MaxSurfaceSide, both in the values written back and on the canvas.
    WindowConfig too_wide = config_of(20000, 50);
    EXPECT_FALSE(setwindowconfig(too_wide));
    EXPECT_EQ(too_wide.width, MaxSurfaceSide);
    EXPECT_EQ(layer_.canvas().width(), MaxSurfaceSide);
}

struct FontCase {
    const char* spec;
    bool installed;
};

TEST_F(QtCanvasTest, SetFontAcceptsInstalledAndMetricCompatibleFacesOnly) {
    EXPECT_EQ(setfont("t'Arial'h16"), -1) << "no font can be selected before INITIALIZEFONTS";
    EXPECT_GT(initializefonts(), 0);
    // Upper and lower case in a face name make no difference. The last row lacks the closing quote
    // and must be refused although the face itself is accepted.
    const FontCase cases[] = {
        {"t'Arial'h16", true},          {"t'times new roman'h17", true}, {"t'courier new'h15", true},
        {"t'ARIAL'h43", true},          {"t'Liberation Sans'h18w10i", true}, {"t'Tahoma'h15", false},
        {"t'CAC FUTURA CASUAL'h15", false}, {"t'Arial", false},
    };
    for (const FontCase& font : cases) {
        const std::int16_t answer = setfont(font.spec);
        // Any answer from 0 up counts as a selected font.
        EXPECT_EQ(answer >= 0, font.installed) << font.spec << " answered " << answer;
    }
}

TEST_F(QtCanvasTest, TextIsDrawnTransparentFromItsUpperLeftCornerAndMovesThePosition) {
    constexpr RgbColor Blue = 0x0000FF;
    WindowConfig config = config_of(200, 200);
    setwindowconfig(config);
    setbkcolorrgb(White);
    clearscreen(0);
    setcolorrgb(Blue);
    // Paints a blue band behind the text, so a glyph pixel shows as anything but blue and a
    // painted text background would show as missing blue.
    rectangle(GfillInterior, 0, 90, 199, 130);
    initializefonts();
    ASSERT_GE(setfont("t'Arial'h20"), 0);
    setcolor(12);  // #FF0000
    moveto(20, 100);
    outgtext("Texto");
    // moveto returns the position it leaves, which is how the end of the text is read.
    const XYCoord after = moveto(0, 0);
    QImage surface = layer_.canvas().snapshot();
    QRect box;
    int red = 0;
    int blue_inside = 0;
    for (int y = 90; y <= 130; ++y) {
        for (int x = 0; x < 200; ++x) {
            const RgbColor pixel = pixel_of(surface, x, y);
            // The box also takes in blended edge pixels, while the count beside it wants the pure
            // text colour.
            if (pixel != Blue) box |= QRect(x, y, 1, 1);
            red += pixel == 0xFF0000u ? 1 : 0;
        }
    }
    ASSERT_FALSE(box.isEmpty());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) blue_inside += pixel_of(surface, x, y) == Blue ? 1 : 0;
    }
    EXPECT_GE(box.left(), 20);
    EXPECT_GE(box.top(), 100);
    EXPECT_LT(box.bottom(), 120);
    EXPECT_GT(red, 20) << "the text is in the current colour";
    // Text painted on a filled background would leave hardly any blue within its box, so a third
    // of the area is asked for.
    EXPECT_GT(blue_inside, box.width() * box.height() / 3) << "the text's background stays as it was";
    EXPECT_EQ(after.y, 100);
    EXPECT_GE(after.x, box.right());

    // Rotated by 90 degrees the text runs upward from the position, its top
    // to the left, so the glyphs lie right of the position's column.
    setbkcolorrgb(White);
    clearscreen(0);
    // The angle is given in tenths of a degree.
    setgtextrotation(900);
    moveto(100, 180);
    outgtext("Eixo Y");
    const XYCoord rotated_end = moveto(0, 0);
    surface = layer_.canvas().snapshot();
    const QRect upward = ink_box(surface);
    EXPECT_GT(upward.height(), upward.width());
    EXPECT_LE(upward.bottom(), 180);
    EXPECT_GE(upward.left(), 100);
    EXPECT_LE(upward.right(), 100 + 20);
    // Upward text moves the position along y alone: x stays at 100 and y ends at the top of the
    // ink or above, with one row of tolerance.
    EXPECT_EQ(rotated_end.x, 100);
    EXPECT_LE(rotated_end.y, upward.top() + 1);
}

TEST_F(QtCanvasTest, StandardOutputLinesAppearOneBelowTheOther) {
    WindowConfig config = config_of(300, 100);
    setwindowconfig(config);
    settextcolor(0);
    setbkcolorrgb(White);
    clearscreen(0);
    write_standard_output(" first line");
    const QRect first = ink_box(layer_.canvas().snapshot());
    write_standard_output(" second line");
    const QRect both = ink_box(layer_.canvas().snapshot());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(both.top(), first.top());
    // Requires growth by more than half a line's height, which a second line written over the
    // first would not give.
    EXPECT_GT(both.bottom(), first.bottom() + first.height() / 2);
}

// Line b of the standard output's lines on a surface.
QImage output_band(const QImage& surface, int band, int line_height) {
    // Bands count from 0 and are one character cell high, the step between lines of standard
    // output.
    return surface.copy(0, band * line_height, surface.width(), line_height);
}

bool is_blank(const QImage& image) { return ink_box(image).isEmpty(); }

// Three lines fill a surface three lines and a few rows high; the fourth
// scrolls the surface up by one line and goes on the last one, below which
// the rows stay in the background.
TEST_F(QtCanvasTest, StandardOutputFillsTheSurfaceThenScrollsByOneLine) {
    // Taken from the canvas, as the height depends on the font in use. The surface then has room
    // for three lines and 5 spare rows.
    const int line_height = layer_.canvas().character_cell().height();
    WindowConfig config = config_of(300, 3 * line_height + 5);
    setwindowconfig(config);
    settextcolor(0);
    setbkcolorrgb(White);
    clearscreen(0);
    // Every line is longer than the one before, so the bands can be told apart by their right
    // edge.
    for (const char* line : {"M", "MMM", "MMMMM"}) write_standard_output(line);
    // Must be taken before the fourth line, as the scrolled picture is compared with it band by
    // band.
    const QImage full = layer_.canvas().snapshot();
    write_standard_output("MMMMMMM");
    const QImage scrolled = layer_.canvas().snapshot();

    const auto below_lines = [line_height](const QImage& surface) { return surface.copy(0, 3 * line_height, 300, 5); };
    for (int band = 0; band < 3; ++band) EXPECT_FALSE(is_blank(output_band(full, band, line_height))) << band;
    EXPECT_TRUE(is_blank(below_lines(full)));
    // Scrolling by exactly one line puts the former band 1 in band 0 and the former band 2 in band
    // 1, pixel for pixel.
    EXPECT_EQ(output_band(scrolled, 0, line_height), output_band(full, 1, line_height));
    EXPECT_EQ(output_band(scrolled, 1, line_height), output_band(full, 2, line_height));
    const QRect last = ink_box(output_band(scrolled, 2, line_height));
    // Seven letters reach further right than five, so the last band cannot be the third line left
    // in place.
    EXPECT_GT(last.right(), ink_box(output_band(full, 2, line_height)).right()) << "the fourth, longest line";
    EXPECT_TRUE(is_blank(below_lines(scrolled)));
}

// A surface lower than one line of standard output shows the top of the
// latest line, each line scrolling the one before away.
TEST_F(QtCanvasTest, StandardOutputOnASurfaceLowerThanOneLine) {
    const int line_height = layer_.canvas().character_cell().height();
    // The surface below is 8 rows high, so the case means something only if a line is higher than
    // that.
    ASSERT_GT(line_height, 8);
    WindowConfig config = config_of(200, 8);
    setwindowconfig(config);
    settextcolor(0);
    setbkcolorrgb(White);
    clearscreen(0);
    for (const char* line : {"Wj", "MMMM", "Wj"}) write_standard_output(line);
    EXPECT_EQ(layer_.canvas().snapshot().size(), QSize(200, 8));
    // Even an empty line scrolls, so the letters before it must be gone completely.
    write_standard_output("");
    EXPECT_TRUE(is_blank(layer_.canvas().snapshot())) << "the last, empty line scrolled the others away";
}

}  // namespace
}  // namespace platform::qt::testing
