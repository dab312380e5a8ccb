#pragma once

// Letter case of Windows-1252 names: A-Z, the accented capitals 0xC0-0xDE
// (but the multiplication sign 0xD7), and Š, Œ, Ž, Ÿ, each with its small
// letter.

#include <algorithm>
#include <string>
#include <string_view>

namespace platform::detail {

inline unsigned char lower_case(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

// The name in small letters: every spelling of a name folds to one text.
inline std::string folded_case(std::string_view spelled) {
    std::string folded(spelled);
    for (char& c : folded) c = static_cast<char>(lower_case(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace platform::detail
