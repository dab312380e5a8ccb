/*
 * Drives the Qt layer and a recording backend with identical drawing calls and compares the
 * results. Each entry of the sequence table sets up a surface and draws on it; the parameterised
 * test runs the entry on both layers, then compares the surface size, the pixels and the state
 * read by observe(). That reading comes last because it overwrites the state it reports. A
 * separate test covers the drawing position after a change of surface size.
 */
#include <QImage>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/window/backend.hpp"
#include "qt_layer_fixture.hpp"
#include "tests/support/recording_backend.hpp"

namespace platform::qt::testing {
namespace {

// What the program can learn of the drawing state, asked of a layer through
// the calls that answer the previous value (the last calls of a sequence).
struct ObservedState {
    XYCoord position;
    RgbColor colour = 0;
    RgbColor background = 0;
    std::int16_t text_colour = 0;
    // Palette entries 4, 12 and 27, in the order observe() asks for them.
    RgbColor entries[3] = {};

    friend bool operator==(const ObservedState& left, const ObservedState& right) {
        return left.position.x == right.position.x && left.position.y == right.position.y &&
               left.colour == right.colour && left.background == right.background &&
               left.text_colour == right.text_colour && std::equal(left.entries, left.entries + 3, right.entries);
    }
    // GoogleTest finds this function by argument-dependent lookup and uses it when a comparison
    // fails. Colours are printed in hex, and std::dec is restored so that the numbers after them
    // are not.
    friend void PrintTo(const ObservedState& state, std::ostream* out) {
        *out << "at (" << state.position.x << ", " << state.position.y << ") colour " << std::hex << state.colour
             << " on " << state.background << std::dec << ", text colour " << state.text_colour << ", entries "
             << std::hex << state.entries[0] << ' ' << state.entries[1] << ' ' << state.entries[2] << std::dec;
    }
};

ObservedState observe(Backend& layer) {
    ObservedState state;
    // Each call answers the value it replaces, so reading resets: the position, colours and the
    // three entries are all set to 0 on the way. Call this once per layer, after everything else
    // has been checked.
    state.position = layer.move_to(0, 0);
    state.colour = layer.set_color_rgb(0);
    state.background = layer.set_background_rgb(0);
    state.text_colour = layer.set_text_color(0);
    state.entries[0] = layer.remap_palette(4, 0);
    state.entries[1] = layer.remap_palette(12, 0);
    state.entries[2] = layer.remap_palette(27, 0);
    return state;
}

// Horizontal stripes of colours of their own, every third row, so that a
// scroll shows where each row went.
void stripes(Backend& layer, int width, int height) {
    for (int y = 0; y < height; y += 3) {
        // Row 0 gets 0x010203 and row 3 gets 0x04080C; the mask keeps the product within 24 bits
        // on tall surfaces. Both corners of the rectangle share one y, so it covers a single row.
        layer.set_color_rgb(static_cast<RgbColor>(0x010203 * (y + 1)) & 0xFFFFFF);
        layer.rectangle(GfillInterior, 0, static_cast<std::int16_t>(y), static_cast<std::int16_t>(width - 1),
                        static_cast<std::int16_t>(y));
    }
}

struct Sequence {
    const char* name;
    // Drawn on both layers; line_height is the standard output's.
    std::function<void(Backend&, int line_height)> draw;
};

// The test parameter is an index into this table and the range is taken from its size, so a new
// entry is run without further changes.
const std::vector<Sequence> sequences = {
        {"lines and figures of every control, partly outside",
         [](Backend& layer, int) {
             WindowConfig config = config_of(64, 48);
             layer.set_window_config(config);
             layer.set_background_rgb(0xFFFFFF);
             layer.clear_screen(0);
             layer.set_color(4);
             layer.move_to(3, 2);
             layer.line_to(60, 40);
             // 65541 does not fit in 16 bits; both layers are given the same converted x.
             layer.line_to(pixel16(0x10000 + 5), 30);
             layer.line_to(-20, 70);
             layer.set_color_rgb(0x0000FF);
             // The rectangle's left side runs from 0 to 40 and, for control -1, lies at -10,
             // outside the surface. The ellipse's right side at 70 is past the 64-pixel width for
             // every control.
             for (const std::int16_t control : {0, 1, 2, 3, 4, -1}) {
                 layer.rectangle(control, static_cast<std::int16_t>(10 * control), 5, 40, 20);
                 layer.ellipse(control, 5, static_cast<std::int16_t>(20 + 4 * control), 70, 47);
             }
             layer.move_to(30, 31);
         }},
        {"palette entries at the time of the call, refused indices",
         [](Backend& layer, int) {
             WindowConfig config = config_of(40, 30);
             layer.set_window_config(config);
             layer.remap_palette(27, 0x707070);
             layer.set_color(27);
             // Entry 27 changes after it was selected. A layer that looked the entry up only while
             // drawing would paint the line in 0x111111 instead of 0x707070.
             layer.remap_palette(27, 0x111111);
             layer.move_to(0, 5);
             layer.line_to(39, 5);
             // 300, -1 and 256 are the refused indices; the next line and the observed state show
             // whether one of them took effect.
             layer.set_color(300);
             layer.set_text_color(27);
             layer.set_text_color(-1);
             layer.remap_palette(256, 0x222222);
             layer.line_to(0, 29);
         }},
        {"clear in a new background keeps the position",
         [](Backend& layer, int) {
             WindowConfig config = config_of(40, 30);
             layer.set_window_config(config);
             layer.set_color_rgb(0xFF00FF);
             layer.ellipse(GfillInterior, 0, 0, 39, 29);
             layer.move_to(12, 13);
             layer.set_background_rgb(0x00FFFF);
             layer.clear_screen(0);
             // Starts from the position set before the clear, so a layer that reset it would draw
             // a different line.
             layer.line_to(30, 13);
         }},
        {"a new surface of another size draws from the origin",
         [](Backend& layer, int) {
             WindowConfig config = config_of(40, 30);
             layer.set_window_config(config);
             layer.set_color_rgb(0xFF0000);
             layer.move_to(5, 6);
             layer.line_to(35, 25);
             layer.set_background_rgb(0x00FF00);
             // The old position (35, 25) lies below this 20-row surface. No move_to follows, so
             // the line shows where each layer starts.
             WindowConfig other = config_of(50, 20);
             layer.set_window_config(other);
             layer.line_to(20, 19);
         }},
        {"standard output fills the surface, then scrolls it",
         [](Backend& layer, int line_height) {
             // Room for three lines and 5 rows more. With a line height of 16 the surface has 53
             // rows: the first two lines end at 32, the third at 48, and the last two no longer
             // fit without scrolling.
             const int height = 3 * line_height + 5;
             WindowConfig config = config_of(30, height);
             layer.set_window_config(config);
             layer.set_background_rgb(0xFFFFFF);
             stripes(layer, 30, height);
             for (int line = 0; line < 2; ++line) layer.write_standard_output("");
             stripes(layer, 30, height);
             for (int line = 0; line < 3; ++line) layer.write_standard_output("");
         }},
        {"standard output on a surface lower than one line",
         [](Backend& layer, int line_height) {
             // With a line height of 16 this leaves 8 rows, so not even the first line fits. The
             // stripes are repainted to make the second write's effect visible too.
             const int height = line_height / 2;
             WindowConfig config = config_of(30, height);
             layer.set_window_config(config);
             layer.set_background_rgb(0xFFFFFF);
             stripes(layer, 30, height);
             layer.write_standard_output("");
             stripes(layer, 30, height);
             layer.write_standard_output("");
         }},
        {"standard output starts at the top again after a clear",
         [](Backend& layer, int line_height) {
             const int height = 4 * line_height;
             WindowConfig config = config_of(30, height);
             layer.set_window_config(config);
             // Three of the four lines are used up, so output that kept its place across the clear
             // would go to the fourth line, not the first.
             for (int line = 0; line < 3; ++line) layer.write_standard_output("");
             layer.set_background_rgb(0xFFFFFF);
             layer.clear_screen(0);
             layer.set_background_rgb(0x0000FF);
             stripes(layer, 30, height);
             layer.write_standard_output("");
         }},
};

class QtLayersAgreeTest : public QtLayerTest, public ::testing::WithParamInterface<std::size_t> {};

// The same calls through the Qt layer and the recording backend leave the
// same state and paint the same pixels. Standard output's lines are empty,
// so that neither layer has glyphs to paint.
TEST_P(QtLayersAgreeTest, SameCallsGiveTheSameStateAndPixels) {
    const Sequence& sequence = sequences[GetParam()];
    SCOPED_TRACE(sequence.name);
    const QSize cell = layer_.canvas().character_cell();
    test_support::RecordingBackend::Options options;
    // The cell width goes in the high 16 bits and the height in the low ones: 8 by 16 gives
    // 0x00080010. Both layers need the same cell, or their lines would advance and scroll by
    // different amounts.
    options.default_font_size = (cell.width() << 16) | cell.height();
    // Called directly: the Qt layer is the installed backend.
    test_support::RecordingBackend recording(options);
    sequence.draw(backend(), cell.height());
    sequence.draw(recording, cell.height());

    const QImage drawn = layer_.canvas().snapshot();
    // Asserted before the loop, which uses the Qt image's coordinates to index the recording.
    ASSERT_EQ(drawn.width(), recording.image_width());
    ASSERT_EQ(drawn.height(), recording.image_height());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        // The mask removes the alpha byte of Qt's pixel value. Counting gives one failure per
        // sequence rather than one per pixel.
        for (int x = 0; x < drawn.width(); ++x) differing += (drawn.pixel(x, y) & 0xFFFFFFu) != recording.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(observe(backend()), observe(recording));
}

INSTANTIATE_TEST_SUITE_P(Sequences, QtLayersAgreeTest, ::testing::Range<std::size_t>(0, sequences.size()));

using QtLayersTest = QtLayerTest;

// After SETWINDOWCONFIG to another size the position is the origin, in
// either layer.
TEST_F(QtLayersTest, ANewSurfaceOfAnotherSizeStartsAtTheOrigin) {
    test_support::RecordingBackend recording;
    // The cast gives both elements the type Backend*, which the braced list needs to deduce its
    // own.
    for (Backend* layer : {&backend(), static_cast<Backend*>(&recording)}) {
        WindowConfig config = config_of(120, 90);
        layer->set_window_config(config);
        layer->move_to(40, 30);
        layer->line_to(70, 50);
        // The sides are swapped, so the area stays the same and only the shape differs. The old
        // position (70, 50) would still lie inside, so a layer that merely kept it is caught.
        WindowConfig other = config_of(90, 120);
        layer->set_window_config(other);
        const XYCoord start = layer->move_to(1, 1);
        EXPECT_EQ(start.x, 0) << (layer == &recording ? "recording" : "Qt");
        EXPECT_EQ(start.y, 0) << (layer == &recording ? "recording" : "Qt");
    }
}

}  // namespace
}  // namespace platform::qt::testing
