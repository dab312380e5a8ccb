#include "platform/window/qt/font_selection.hpp"

#include <QFontMetrics>

#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

using FontSelectionTest = QtLayerTest;

QFont selected_by(const char* spec) {
    const std::optional<FontSpec> parsed = parse_font_spec(spec);
    EXPECT_TRUE(parsed) << spec;
    const std::optional<QFont> font = parsed ? font_of_spec(*parsed) : std::nullopt;
    EXPECT_TRUE(font) << spec << " selects no installed font";
    return font.value_or(QFont());
}

int cell_height(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

struct CellCase {
    const char* spec;
    int cell;
};

TEST_F(FontSelectionTest, TheHeightIsTheCharacterCellOfEveryFaceOfTheChain) {
    const CellCase cases[] = {
        {"t'Arial'h16", 16}, {"t'Arial'h43", 43}, {"t'times new roman'h46", 46},
        {"t'courier new'h40", 40}, {"t'times new roman'h17", 17},
    };
    for (const CellCase& font : cases) EXPECT_EQ(cell_height(selected_by(font.spec)), font.cell) << font.spec;
    // Liberation Sans, Arial's metric twin, has a 16-pixel cell at a 14-pixel em.
    EXPECT_EQ(selected_by("t'Arial'h16").pixelSize(), 14);
}

TEST_F(FontSelectionTest, XTickLabelsOfSevenTicksAt800WideLeaveAGap) {
    // At canvas width 800 the frame spans 160 to 729, so seven ticks stand 94
    // or 95 pixels apart; an E11.5 label is drawn in the "t'Arial'h16" font.
    const QFontMetrics metrics(selected_by("t'Arial'h16"));
    EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("0.10000E+01")), 94);
    EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("-.10000E+01")), 94);
}

TEST_F(FontSelectionTest, AHeightNoWholeSizeReachesGetsTheTallestCellBelowIt) {
    // Liberation Sans has a 17-pixel cell at 15 and 16 pixels and a 19-pixel
    // one at 17.
    const QFont font = selected_by("t'Arial'h18");
    EXPECT_LE(cell_height(font), 18);
    QFont larger = font;
    larger.setPixelSize(font.pixelSize() + 1);
    EXPECT_GT(cell_height(larger), 18);
}

TEST_F(FontSelectionTest, AWidthIsTheAverageCharacterWidthAtTheCellHeight) {
    const QFont font = selected_by("t'Arial'h95w61i");
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(cell_height(font), 95);
    EXPECT_EQ(QFontMetrics(font).averageCharWidth(), 61);
}

}  // namespace
}  // namespace platform::qt::testing
