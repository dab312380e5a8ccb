#pragma once

// Comparing two texts byte for byte where a mismatch should say where: the
// failure names the first line that differs (counted from 1, a line ending
// at its LF) and shows that line of each text with its line end, control
// characters and bytes above 0x7E escaped.
//     EXPECT_TRUE(test_support::same_lines(written, expected)) << name;

#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

namespace test_support {

::testing::AssertionResult same_lines(std::string_view actual, std::string_view expected);

// The same for the whole contents of two files.
::testing::AssertionResult same_file_lines(const std::filesystem::path& actual, const std::filesystem::path& expected);

}  // namespace test_support
