#pragma once

// File names as the system spells them (Windows-1252, possibly blank-padded)
// and the entries of the filesystem (UTF-8) that they name.

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform::detail {

// The name without trailing blanks, converted to UTF-8.
std::filesystem::path native_path(std::string_view name);

// Every entry of the name's directory whose name equals the name's last
// component without regard to letter case (Windows-1252 letters, accented
// ones included), in byte order. The order does not depend on the spelling
// that asks, so every spelling of a name reaches the same entry. Entries
// whose names have no Windows-1252 form never match.
std::vector<std::filesystem::path> case_insensitive_matches(std::string_view name);

}  // namespace platform::detail
