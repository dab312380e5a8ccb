/*
 * Keeps the palette, pen and text state as plain values; the colour and position setters answer
 * what they replace. The pen colour is a copy taken from the palette, whereas the text colour is
 * kept as an index and looked up on request, so remapping an entry changes later text but not the
 * pen. Colours passed in are cut to 24 bits.
 */
#include "platform/window/drawing_state.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr RgbColor RgbBits = 0xFFFFFFu;

bool is_palette_index(std::int32_t index) { return index >= 0 && index < PaletteSize; }

}  // namespace

// palette_ is declared before colour_, so it is filled before its entry is read here.
DrawingState::DrawingState() : palette_(default_palette()), colour_(palette_[PaletteWhite]) {}

std::int16_t DrawingState::set_color(std::int16_t index) {
    if (!is_palette_index(index)) return -1;
    colour_ = palette_[static_cast<std::size_t>(index)];
    return std::exchange(colour_index_, index);
}

// colour_index_ stays as it was, so the next set_color still answers the last index chosen.
RgbColor DrawingState::set_color_rgb(RgbColor colour) { return std::exchange(colour_, colour & RgbBits); }

RgbColor DrawingState::set_background_rgb(RgbColor colour) { return std::exchange(background_, colour & RgbBits); }

RgbColor DrawingState::remap_palette(std::int32_t index, RgbColor colour) {
    if (!is_palette_index(index)) return static_cast<RgbColor>(-1);
    return std::exchange(palette_[static_cast<std::size_t>(index)], colour & RgbBits);
}

std::int16_t DrawingState::set_text_color(std::int16_t index) {
    if (!is_palette_index(index)) return -1;
    return std::exchange(text_colour_index_, index);
}

void DrawingState::set_text_rotation(std::int32_t tenths_of_degree) { rotation_ = tenths_of_degree; }

XYCoord DrawingState::move_to(XYCoord position) { return std::exchange(position_, position); }

XYCoord DrawingState::line_to(XYCoord end) { return std::exchange(position_, end); }

// With rotation 900 and advance 50, (100, 200) becomes (100, 150).
void DrawingState::advance_past_text(int advance) {
    // Counter-clockwise on the screen, whose y axis points down.
    const double radians = rotation_ / 10.0 * std::numbers::pi / 180.0;
    position_ = {pixel16(position_.x + std::lround(advance * std::cos(radians))),
                 pixel16(position_.y - std::lround(advance * std::sin(radians)))};
}

void DrawingState::cleared() { output_line_ = 0; }

void DrawingState::renewed() {
    cleared();
    position_ = {};
}

DrawingState::OutputLine DrawingState::next_output_line(int lines) {
    OutputLine next{output_line_, false};
    if (output_line_ > 0 && output_line_ >= lines) {
        next = {output_line_ - 1, true};
    } else {
        ++output_line_;
    }
    return next;
}

RgbColor DrawingState::text_colour() const { return palette_[static_cast<std::size_t>(text_colour_index_)]; }

}  // namespace platform
