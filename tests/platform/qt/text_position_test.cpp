#include <vector>

#include "platform/window/graphics.hpp"
#include "qt_layer_fixture.hpp"
#include "tests/support/recording_backend.hpp"

namespace platform::qt::testing {
namespace {

struct TextStart {
    XYCoord position;
    std::int32_t rotation;
};

using QtTextPositionTest = QtLayerTest;

// The same calls through the Qt layer and through the tests' recording
// backend end every OUTGTEXT at the same position. The two measure texts
// differently (the Qt font, a fixed cell), so the text is one glyph and the
// recording backend's cell is as wide as the Qt font draws that glyph.
TEST_F(QtTextPositionTest, BothWindowLayersEndTextAtTheSamePosition) {
    constexpr std::string_view Glyph = "W";
    initializefonts();
    ASSERT_GE(setfont("t'Arial'h20"), 0);
    moveto(0, 0);
    outgtext(Glyph);
    const int glyph_width = moveto(0, 0).x;
    ASSERT_GT(glyph_width, 0) << "the Qt layer moves the position past the text";

    test_support::RecordingBackend::Options options;
    options.default_font_size = (glyph_width << 16) | 20;
    // Called directly: the Qt layer is the installed backend.
    test_support::RecordingBackend recording(options);
    recording.initialize_fonts();
    recording.set_font("t'Arial'h20");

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
