#include <QFontMetrics>
#include <QString>
#include <string_view>
#include <vector>

#include "platform/window/graphics.hpp"
#include "platform/window/qt/font_selection.hpp"
#include "qt_layer_fixture.hpp"
#include "tests/support/recording_backend.hpp"

namespace platform::qt::testing {
namespace {

constexpr std::string_view Spec = "t'Arial'h20";

// The metrics of the font that the spec selects, measured here.
QFontMetrics metrics_of_spec(std::string_view spec) { return QFontMetrics(*font_of_spec(*parse_font_spec(spec))); }

using QtTextPositionTest = QtLayerTest;

// OUTGTEXT moves the position by the text's horizontal advance in the
// selected font (not by the width of its glyphs' bounding box), and
// GETGTEXTEXTENT answers that advance, along whatever rotation.
TEST_F(QtTextPositionTest, TextAdvancesByTheFontsHorizontalAdvance) {
    initializefonts();
    ASSERT_GE(setfont(Spec), 0);
    const QFontMetrics metrics = metrics_of_spec(Spec);
    const std::vector<std::string_view> texts = {"W", "Eixo Y  ", "-1.5E+02", "fij", " "};
    bool bounds_differ = false;
    for (const std::string_view text : texts) {
        const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        const int advance = metrics.horizontalAdvance(shown);
        bounds_differ = bounds_differ || metrics.boundingRect(shown).width() != advance;
        for (const std::int32_t rotation : {0, 1800}) {
            setgtextrotation(rotation);
            moveto(100, 50);
            outgtext(text);
            const XYCoord end = moveto(0, 0);
            EXPECT_EQ(end.x, rotation == 0 ? 100 + advance : 100 - advance) << text << " at " << rotation;
            EXPECT_EQ(end.y, 50) << text << " at " << rotation;
            EXPECT_EQ(getgtextextent(text), advance) << text << " at " << rotation;
        }
    }
    EXPECT_TRUE(bounds_differ) << "some text's glyphs are narrower or wider than its advance";
}

struct TextStart {
    XYCoord position;
    std::int32_t rotation;
};

// The same calls through the Qt layer and through the tests' recording
// backend end every OUTGTEXT at the same position. The two measure texts
// differently (the Qt font, a fixed cell), so the text is one glyph and the
// recording backend's cell is as wide as that glyph's advance in the font.
TEST_F(QtTextPositionTest, BothWindowLayersEndTextAtTheSamePosition) {
    constexpr std::string_view Glyph = "W";
    initializefonts();
    ASSERT_GE(setfont(Spec), 0);
    const int glyph_width = metrics_of_spec(Spec).horizontalAdvance(QStringLiteral("W"));
    ASSERT_GT(glyph_width, 0);

    test_support::RecordingBackend::Options options;
    options.default_font_size = (glyph_width << 16) | 20;
    // Called directly: the Qt layer is the installed backend.
    test_support::RecordingBackend recording(options);
    recording.initialize_fonts();
    recording.set_font(Spec);

    const std::vector<TextStart> starts = {
        {{20, 100}, 0},   {{100, 180}, 900}, {{50, 60}, 450},  {{150, 60}, 1800},
        {{60, 20}, 2700}, {{30, 30}, -300},  {{32760, 5}, 0},
    };
    for (const TextStart& start : starts) {
        setgtextrotation(start.rotation);
        recording.set_text_rotation(start.rotation);
        moveto(start.position.x, start.position.y);
        recording.move_to(start.position.x, start.position.y);
        // Text after text goes on from where the first one ended.
        for (int text = 0; text < 2; ++text) {
            outgtext(Glyph);
            recording.out_text(Glyph);
        }
        const XYCoord qt_end = moveto(0, 0);
        const XYCoord recorded_end = recording.position();
        EXPECT_EQ(qt_end.x, recorded_end.x) << "rotation " << start.rotation;
        EXPECT_EQ(qt_end.y, recorded_end.y) << "rotation " << start.rotation;
    }
}

}  // namespace
}  // namespace platform::qt::testing
