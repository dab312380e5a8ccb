#include "platform/text/windows1252.hpp"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Unicode code points of the Windows-1252 codes 0x80 to 0x9F. The five codes
// that Windows-1252 leaves undefined stand for the C1 control of the same
// number, so that every byte converts both ways.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char Unmappable = '?';

char32_t code_point_of(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

std::optional<char> byte_of(char32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return static_cast<char>(code_point);
    for (std::size_t index = 0; index < HighControlRange.size(); ++index) {
        if (HighControlRange[index] == code_point) return static_cast<char>(0x80 + index);
    }
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// Decodes one UTF-8 character at text[position] and advances position past
// it; nullopt (advancing by one byte) for a malformed sequence: a stray
// continuation byte, a truncated sequence, an overlong form, a surrogate or a
// value beyond U+10FFFF.
std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& position) {
    struct LeadForm {
        unsigned char mask;       // bits that mark the form
        unsigned char marker;     // their value
        int continuation_count;   // bytes after the lead
        char32_t smallest;        // smallest code point the form may carry
    };
    static constexpr std::array<LeadForm, 3> Forms = {{
        {0xE0, 0xC0, 1, 0x80},
        {0xF0, 0xE0, 2, 0x800},
        {0xF8, 0xF0, 3, 0x10000},
    }};
    const auto lead = static_cast<unsigned char>(text[position]);
    ++position;
    if (lead < 0x80) return lead;
    for (const LeadForm& form : Forms) {
        if ((lead & form.mask) != form.marker) continue;
        char32_t code_point = lead & static_cast<unsigned char>(~form.mask);
        std::size_t next = position;
        for (int taken = 0; taken < form.continuation_count; ++taken, ++next) {
            if (next >= text.size()) return std::nullopt;
            const auto byte = static_cast<unsigned char>(text[next]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            code_point = (code_point << 6) | (byte & 0x3F);
        }
        const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
        if (code_point < form.smallest || code_point > 0x10FFFF || surrogate) return std::nullopt;
        position = next;
        return code_point;
    }
    return std::nullopt;
}

// The conversion itself; counts the characters that became '?'.
std::string convert_to_windows1252(std::string_view utf8, std::size_t& unmapped) {
    std::string out;
    out.reserve(utf8.size());
    unmapped = 0;
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::optional<char32_t> code_point = decode_utf8(utf8, position);
        const std::optional<char> byte = code_point ? byte_of(*code_point) : std::nullopt;
        if (!byte) ++unmapped;
        out += byte.value_or(Unmappable);
    }
    return out;
}

}  // namespace

std::string utf8_to_windows1252(std::string_view utf8) {
    std::size_t unmapped;
    return convert_to_windows1252(utf8, unmapped);
}

std::optional<std::string> utf8_to_windows1252_exact(std::string_view utf8) {
    std::size_t unmapped;
    std::string text = convert_to_windows1252(utf8, unmapped);
    if (unmapped != 0) return std::nullopt;
    return text;
}

std::string windows1252_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char byte : text) append_utf8(out, code_point_of(static_cast<unsigned char>(byte)));
    return out;
}

}  // namespace platform
