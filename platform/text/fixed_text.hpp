#pragma once

// Fixed-length texts: single-byte (Windows-1252) characters, padded with blanks
// to their length. Trailing blanks never count in a comparison.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char Blank = ' ';

// Fills text[from..] with blanks.
void pad_with_blanks(std::span<char> text, std::size_t from = 0);

// Assignment of a text: a longer source is truncated, a shorter one padded
// with blanks.
void assign_string(std::span<char> target, std::string_view source);

// Copies source into target starting at the 1-based position, without padding;
// characters beyond the target's end are dropped.
void copy_string(std::span<char> target, std::size_t position, std::string_view source);

// Length of the text without its trailing blanks.
std::size_t trimmed_length(std::string_view text);

// The text without its trailing blanks.
std::string_view trim_string(std::string_view text);

// 1-based position of the first occurrence of pattern in text, 0 when absent.
std::size_t find_substring(std::string_view text, std::string_view pattern);

// Equality of two texts, the shorter one padded with blanks.
bool compare_strings(std::string_view left, std::string_view right);

// Moves leading blanks to the end.
void adjust_left(std::span<char> text);

// A text of exactly N characters, blank at construction.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t length = N;

    FixedText() { chars_.fill(Blank); }
    explicit FixedText(std::string_view source) { assign(source); }

    void assign(std::string_view source) { assign_string(chars_, source); }
    void clear() { chars_.fill(Blank); }

    std::span<char> span() { return chars_; }
    std::string_view view() const { return {chars_.data(), N}; }
    std::string_view trimmed() const { return trim_string(view()); }
    char* data() { return chars_.data(); }
    const char* data() const { return chars_.data(); }

    char& operator[](std::size_t index) { return chars_[index]; }
    char operator[](std::size_t index) const { return chars_[index]; }

    bool operator==(std::string_view other) const { return compare_strings(view(), other); }
    template <std::size_t M>
    bool operator==(const FixedText<M>& other) const { return compare_strings(view(), other.view()); }

private:
    std::array<char, N> chars_;
};

}  // namespace platform
