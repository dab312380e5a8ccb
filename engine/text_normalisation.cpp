/*
 * Rewrites a formula text in place, the write position never passing the read position, and blanks
 * the tail so that the length stays the same.
 */
#include "engine/text_normalisation.hpp"

#include <cstddef>

#include "platform/text/fixed_text.hpp"

namespace engine {

namespace {

char lower_case(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void lower_case_and_power(std::span<char> text) {
    std::size_t written = 0;
    // "X**2" becomes "x^2 ": four characters are read, three written, and the padding clears the
    // leftover 2.
    for (std::size_t read = 0; read < text.size(); ++written) {
        if (text[read] == '*' && read + 1 < text.size() && text[read + 1] == '*') {
            text[written] = '^';
            read += 2;
        } else {
            text[written] = lower_case(text[read]);
            ++read;
        }
    }
    platform::pad_with_blanks(text, written);
}

void remove_blanks(std::span<char> text) {
    std::size_t written = 0;
    for (char c : text) {
        if (c != platform::Blank) text[written++] = c;
    }
    platform::pad_with_blanks(text, written);
}

}  // namespace engine
