/*
 * Parses a spec in one pass from left to right: each turn takes an option letter, which decides
 * whether a quoted face, a number or nothing is read after it. The helpers advance the same
 * position, so each turn starts where the last stopped. An option given twice keeps its last
 * value, and one failure discards the whole spec.
 */
#include "platform/window/qt/font_spec.hpp"

#include <cctype>
#include <charconv>

namespace platform::qt {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at position; false when they do not make an int.
bool read_number(std::string_view spec, std::size_t& position, int& value) {
    const std::size_t start = position;
    while (position < spec.size() && is_digit(spec[position])) ++position;
    // A letter without digits is valid and counts as 0, so a bare "h" means no height given.
    if (position == start) {
        value = 0;
        return true;
    }
    // from_chars reports a value too large for int, such as 2147483648, and the spec then fails.
    const auto [end, error] = std::from_chars(spec.data() + start, spec.data() + position, value);
    return error == std::errc() && end == spec.data() + position;
}

}  // namespace

std::optional<FontSpec> parse_font_spec(std::string_view spec) {
    FontSpec font;
    std::size_t position = 0;
    while (position < spec.size()) {
        // tolower is undefined for negative values, which Windows-1252 letters above 127 would
        // give where char is signed.
        const char option = static_cast<char>(std::tolower(static_cast<unsigned char>(spec[position++])));
        switch (option) {
            case 't': {
                if (position >= spec.size() || spec[position] != '\'') return std::nullopt;
                // In "t'Arial'h18" position is 1 and close is 7: the face is the 5 characters from
                // 2, and reading resumes at 8.
                const std::size_t close = spec.find('\'', position + 1);
                if (close == std::string_view::npos) return std::nullopt;
                font.face = std::string(spec.substr(position + 1, close - position - 1));
                position = close + 1;
                break;
            }
            case 'h':
                if (!read_number(spec, position, font.height)) return std::nullopt;
                break;
            case 'w':
                if (!read_number(spec, position, font.width)) return std::nullopt;
                break;
            case 'i':
                font.italic = true;
                break;
            default: {
                int ignored = 0;
                if (!read_number(spec, position, ignored)) return std::nullopt;
                break;
            }
        }
    }
    return font;
}

}  // namespace platform::qt
