/*
 * Implements the blank-padded text operations on buffers the caller owns. Assignment and trimming
 * share the padding and length helpers, and only the blank character counts as padding, not tabs
 * or NULs.
 */
#include "platform/text/fixed_text.hpp"

#include <algorithm>

namespace platform {

void pad_with_blanks(std::span<char> text, std::size_t from) {
    if (from < text.size()) std::fill(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), Blank);
}

void assign_string(std::span<char> target, std::string_view source) {
    const std::size_t count = std::min(target.size(), source.size());
    std::copy_n(source.begin(), count, target.begin());
    pad_with_blanks(target, count);
}

void copy_string(std::span<char> target, std::size_t position, std::string_view source) {
    // Position 0 would wrap start around to a huge offset; a position past the end leaves target
    // unchanged.
    if (position == 0 || position > target.size()) return;
    const std::size_t start = position - 1;
    const std::size_t count = std::min(target.size() - start, source.size());
    std::copy_n(source.begin(), count, target.begin() + static_cast<std::ptrdiff_t>(start));
}

std::size_t trimmed_length(std::string_view text) {
    // An empty or all-blank text finds nothing and has length 0.
    const std::size_t last = text.find_last_not_of(Blank);
    return last == std::string_view::npos ? 0 : last + 1;
}

std::string_view trim_string(std::string_view text) { return text.substr(0, trimmed_length(text)); }

std::size_t find_substring(std::string_view text, std::string_view pattern) {
    const std::size_t found = text.find(pattern);
    return found == std::string_view::npos ? 0 : found + 1;
}

bool compare_strings(std::string_view left, std::string_view right) {
    // After the swap left is the longer text, so only its tail must be blank: "AB" equals "AB  "
    // but not "AB C".
    if (left.size() < right.size()) std::swap(left, right);
    const std::string_view tail = left.substr(right.size());
    return left.substr(0, right.size()) == right && tail.find_first_not_of(Blank) == std::string_view::npos;
}

void adjust_left(std::span<char> text) {
    const auto first = std::find_if(text.begin(), text.end(), [](char c) { return c != Blank; });
    // "  AB" becomes "AB  "; in an all-blank text first is the end and nothing moves.
    std::rotate(text.begin(), first, text.end());
}

}  // namespace platform
