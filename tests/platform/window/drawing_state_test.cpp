/*
 * Checks the state behind the drawing calls without any window: colours and palette, current
 * position, text rotation and the next line for standard output. Setters hand back the previous
 * value, which the tests use to follow the changes. Calls that take a palette index answer a
 * refusal value for a bad one and leave the state alone. Positions are 16-bit and may lie outside
 * the surface.
 */
#include "platform/window/drawing_state.hpp"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::DrawingState;
using platform::RgbColor;
using platform::XYCoord;

// All 32 bits are set, which no stored colour can equal, as colours keep just 24 bits.
constexpr RgbColor Refused = 0xFFFFFFFFu;

TEST(DrawingState, StartsWhiteOnBlackWithTheStandardPalette) {
    const DrawingState state;
    EXPECT_EQ(state.colour(), 0xFFFFFFu);
    EXPECT_EQ(state.background(), 0x000000u);
    EXPECT_EQ(state.text_colour_index(), 15);
    EXPECT_EQ(state.palette()[4], 0x800000u);
    EXPECT_EQ(state.palette()[16], 0x404040u);
    EXPECT_EQ(state.position().x, 0);
    EXPECT_EQ(state.text_rotation(), 0);
}

// Every call that takes a palette index refuses the same indices, and a
// refused call changes nothing.
TEST(DrawingState, PaletteIndicesOutsideTheTableAreRefusedAlike) {
    for (const int index : {-1, 256, 300, -32768, 32767}) {
        DrawingState state;
        // Every index in the list fits 16 bits, so the cast changes none of them and the three
        // calls see the same number.
        const auto index16 = static_cast<std::int16_t>(index);
        EXPECT_EQ(state.set_color(index16), -1) << index;
        EXPECT_EQ(state.set_text_color(index16), -1) << index;
        EXPECT_EQ(state.remap_palette(index, 0x123456), Refused) << index;
        EXPECT_EQ(state.colour(), 0xFFFFFFu);
        EXPECT_EQ(state.text_colour_index(), 15);
        EXPECT_EQ(state.palette(), platform::default_palette());
    }
    DrawingState state;
    // 0x10003 cut to 16 bits would be 3, a valid index, and entry 3 would be overwritten; hence
    // the check on it below.
    EXPECT_EQ(state.remap_palette(0x10000 + 3, 0x123456), Refused) << "a wide index is not cut to 16 bits";
    EXPECT_EQ(state.palette()[3], 0x008080u);
    EXPECT_EQ(state.set_color(255), 15);
    EXPECT_EQ(state.set_color(0), 255);
    EXPECT_EQ(state.remap_palette(255, 0x010203), 0x404040u);
    EXPECT_EQ(state.set_text_color(255), 15);
    EXPECT_EQ(state.set_text_color(0), 255);
}

TEST(DrawingState, ColourByIndexIsTheEntryAtTheCallTextColourTheEntryAtUse) {
    DrawingState state;
    EXPECT_EQ(state.remap_palette(27, 0x707070), 0x404040u);
    EXPECT_EQ(state.set_color(27), 15);
    EXPECT_EQ(state.set_text_color(27), 15);
    // set_color copied 0x707070 out of entry 27, so this change passes it by; the text colour
    // keeps the index 27 and turns to 0x111111.
    EXPECT_EQ(state.remap_palette(27, 0x111111), 0x707070u);
    EXPECT_EQ(state.colour(), 0x707070u);
    EXPECT_EQ(state.text_colour(), 0x111111u);

    EXPECT_EQ(state.set_color_rgb(0xAB123456), 0x707070u);
    EXPECT_EQ(state.colour(), 0x123456u) << "only the 24 colour bits count";
    EXPECT_EQ(state.set_background_rgb(0xFF00FF00), 0x000000u);
    EXPECT_EQ(state.background(), 0x00FF00u);
}

TEST(DrawingState, LinesStartAtThePositionAndEndThere) {
    DrawingState state;
    EXPECT_EQ(state.move_to({3, 4}).x, 0);
    // Returns where the line starts, so the caller has both ends although the position has already
    // moved on.
    const XYCoord from = state.line_to({-7, 9});
    EXPECT_EQ(from.x, 3);
    EXPECT_EQ(from.y, 4);
    EXPECT_EQ(state.position().x, -7);
    EXPECT_EQ(state.position().y, 9);
}

struct TextAdvance {
    XYCoord start;
    // In tenths of a degree: 900 points straight up, and values below 0 or above 3600 go round the
    // circle.
    std::int32_t rotation;
    int advance;
    XYCoord end;
};

// Counter-clockwise on a surface whose y axis points down; the end is rounded
// to the nearest pixel and wraps as every 16-bit coordinate does.
TEST(DrawingState, TextMovesThePositionToItsEndAlongTheRotation) {
    // Advance 100 at 450 gives 70.7 each way, rounded to 71: x = 10 + 71 = 81 and y = 10 - 71 =
    // -61. From 32760 an advance of 10 reaches 32770, which wraps to 32770 - 65536 = -32766.
    const std::vector<TextAdvance> cases = {
        {{20, 100}, 0, 57, {77, 100}},
        {{100, 180}, 900, 57, {100, 123}},
        {{100, 50}, 1800, 57, {43, 50}},
        {{100, 50}, 2700, 57, {100, 107}},
        {{100, 50}, -900, 57, {100, 107}},
        {{10, 10}, 450, 100, {81, -61}},
        {{10, 10}, 300, 10, {19, 5}},
        {{10, 10}, 3600 + 900, 20, {10, -10}},
        {{32760, 5}, 0, 10, {-32766, 5}},
        {{10, 10}, 450, 0, {10, 10}},
    };
    for (const TextAdvance& text : cases) {
        DrawingState state;
        state.set_text_rotation(text.rotation);
        state.move_to(text.start);
        state.advance_past_text(text.advance);
        EXPECT_EQ(state.position().x, text.end.x) << text.rotation << " by " << text.advance;
        EXPECT_EQ(state.position().y, text.end.y) << text.rotation << " by " << text.advance;
    }
}

using Placed = std::vector<std::pair<int, bool>>;

// Where count lines of standard output go: (line, scrolled first).
Placed output_lines(DrawingState& state, int count, int lines_on_surface) {
    Placed placed;
    for (int line = 0; line < count; ++line) {
        // Asking also moves the state on, so it must be called exactly once per line written.
        const DrawingState::OutputLine next = state.next_output_line(lines_on_surface);
        placed.emplace_back(next.line, next.scrolled);
    }
    return placed;
}

// Lines go one below the other; once the surface is full each one scrolls it
// and goes on the last line. A clear or a new surface starts again at the top.
TEST(DrawingState, StandardOutputScrollsWhenFullAndStartsAtTheTopAfterAClear) {
    DrawingState state;
    EXPECT_EQ(output_lines(state, 5, 3), (Placed{{0, false}, {1, false}, {2, false}, {2, true}, {2, true}}));
    state.cleared();
    EXPECT_EQ(output_lines(state, 2, 3), (Placed{{0, false}, {1, false}}));
    // Moves off the origin first, so that the zeros below show that renewed resets the position as
    // well as the line.
    state.move_to({5, 6});
    state.renewed();
    EXPECT_EQ(output_lines(state, 1, 3), (Placed{{0, false}}));
    EXPECT_EQ(state.position().x, 0);
    EXPECT_EQ(state.position().y, 0);

    DrawingState shallow;
    EXPECT_EQ(output_lines(shallow, 2, 0), (Placed{{0, false}, {0, true}}))
        << "a surface lower than one line still shows the latest";
}

}  // namespace
