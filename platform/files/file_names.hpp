#pragma once

// File names as the system spells them (Windows-1252, possibly blank-padded)
// and the entries of the filesystem (UTF-8) that they name.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

// The Windows-1252 text of a directory that the platform reports, '?' for
// each character (or byte that is not UTF-8) that Windows-1252 lacks. The
// directory is also remembered with that text: from then on native_path
// leads the text, and names that go on from it after the separator, back to
// the directory itself, whatever its name. The last directory reported is
// the one kept.
std::string report_and_remember_directory(const std::filesystem::path& directory);

// The name without trailing blanks, converted to UTF-8; but a name that is
// the remembered directory's text (its trailing blanks aside), or that text
// followed by the separator and more, begins with that directory itself.
std::filesystem::path native_path(std::string_view name);

// Of the entries of the name's directory whose names equal the name's last
// component without regard to letter case (Windows-1252 letters, accented
// ones included), the first in byte order; nothing when there is none. The
// order does not depend on the spelling that asks, so every spelling of a
// name reaches the same entry. Entries whose names have no Windows-1252 form
// never match.
std::optional<std::filesystem::path> first_case_insensitive_match(std::string_view name);

// Every such entry, in byte order.
std::vector<std::filesystem::path> case_insensitive_matches(std::string_view name);

}  // namespace platform::detail
