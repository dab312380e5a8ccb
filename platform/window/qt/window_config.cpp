#include "platform/window/qt/window_config.hpp"

#include <algorithm>

namespace platform::qt {

namespace {

constexpr std::int16_t Choose = -1;

// A field that must lie in [1, limit]; -1 takes the choice.
bool resolve_extent(std::int16_t& field, int choice, int limit) {
    if (field == Choose) {
        field = static_cast<std::int16_t>(std::clamp(choice, 1, limit));
        return true;
    }
    const std::int16_t applied = static_cast<std::int16_t>(std::clamp<int>(field, 1, limit));
    const bool unchanged = applied == field;
    field = applied;
    return unchanged;
}

// A field with one possible value; -1 takes it too.
template <typename Field>
bool resolve_fixed(Field& field, Field only_value) {
    const bool unchanged = field == Choose || field == only_value;
    field = only_value;
    return unchanged;
}

}  // namespace

bool resolve_window_config(WindowConfig& config, const ConfigChoices& choices) {
    bool unchanged = resolve_extent(config.width, choices.screen_width, MaxSurfaceSide);
    unchanged = resolve_extent(config.height, choices.screen_height, MaxSurfaceSide) && unchanged;
    unchanged = resolve_extent(config.text_columns, config.width / choices.character_width, MaxSurfaceSide) &&
                unchanged;
    unchanged = resolve_extent(config.text_rows, config.height / choices.character_height, MaxSurfaceSide) &&
                unchanged;
    unchanged = resolve_fixed<std::int16_t>(config.colours, SurfaceColours) && unchanged;
    // The character font is given as its cell, width in the high word.
    unchanged = resolve_fixed<std::int32_t>(config.font_size, (choices.character_width << 16) | choices.character_height) &&
                unchanged;
    config.bits_per_pixel = 32;
    config.video_pages = 1;
    config.mode = 0;
    config.adapter = 0;
    config.monitor = 0;
    config.memory = 0;
    config.environment = 0;
    return unchanged;
}

}  // namespace platform::qt
