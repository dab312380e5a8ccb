/*
 * Finds the first differing line of two texts and formats it for a failure message. Both texts are
 * walked with one shared offset, which works because the walk stops at the first difference.
 */
#include "tests/support/line_comparison.hpp"

#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/temp_directory.hpp"

namespace test_support {

namespace {

// The line that starts at offset start, its LF included; none past the end.
std::optional<std::string_view> line_at(std::string_view text, std::size_t start) {
    if (start >= text.size()) return std::nullopt;
    const std::size_t end = text.find('\n', start);
    // Without a further LF the rest of the text is the line, so "a" and "a\n" count as different
    // lines.
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start + 1);
}

std::string shown(const std::optional<std::string_view>& line) {
    if (!line) return "(no such line)";
    std::string text = "\"";
    for (const char c : *line) {
        // char may be signed; without the cast a byte such as 0xE9 could turn negative and fail
        // the range test and the two-digit format.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (byte < 0x20 || byte > 0x7E) {
            // Room for a backslash, x, two hex digits and the closing NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace

::testing::AssertionResult same_lines(std::string_view actual, std::string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Every line before the first that differs is the same in both, so both
    // texts have it at the same offset.
    std::size_t start = 0;
    // Needs no end condition: the texts differ, so a line differs at the latest where the shorter
    // text has run out.
    for (std::size_t number = 1;; ++number) {
        const std::optional<std::string_view> actual_line = line_at(actual, start);
        const std::optional<std::string_view> expected_line = line_at(expected, start);
        if (actual_line != expected_line) {
            return ::testing::AssertionFailure() << "line " << number << " differs:\n  actual:   "
                                                 << shown(actual_line) << "\n  expected: " << shown(expected_line);
        }
        // Both lines are equal here and cannot both be missing, so actual_line holds a value.
        start += actual_line->size();
    }
}

::testing::AssertionResult same_file_lines(const std::filesystem::path& actual, const std::filesystem::path& expected) {
    return same_lines(read_file(actual), read_file(expected))
           << "\n  (" << actual.string() << " against " << expected.string() << ")";
}

}  // namespace test_support
