#pragma once

// Font specs as SETFONT takes them: "t'Arial'h18w10i" names a face, a pixel
// height, optionally an average character width, and italic. Option letters
// are case-insensitive; options this layer does not offer (bold, underline,
// font numbers) are read past and have no effect.

#include <optional>
#include <string>
#include <string_view>

namespace platform::qt {

struct FontSpec {
    std::string face;  // Windows-1252; empty when the spec names none
    int height = 0;    // pixels; 0 when not given
    int width = 0;     // pixels; 0 when not given
    bool italic = false;
};

// Nothing when a face's quote is not closed or a number does not fit.
std::optional<FontSpec> parse_font_spec(std::string_view spec);

}  // namespace platform::qt
