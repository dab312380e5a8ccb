#include "platform/files/file_names.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/files/remembered_directory.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/text/windows1252.hpp"

namespace platform::detail {

namespace fs = std::filesystem;

namespace {

// Lower case of a Windows-1252 character: A-Z, the accented capitals
// 0xC0-0xDE (but the multiplication sign 0xD7), and Š, Œ, Ž, Ÿ.
unsigned char lower_case(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

bool same_without_case(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return lower_case(static_cast<unsigned char>(a)) == lower_case(static_cast<unsigned char>(b));
    });
}

// For each Windows-1252 character, the spelling of it (itself or its other
// case) whose UTF-8 form comes first in byte order: mostly the capital, but
// "ÿ" (C3 BF) comes before "Ÿ" (C5 B8).
std::array<unsigned char, 256> lowest_spellings() {
    std::array<unsigned char, 256> lowest{};
    for (int c = 0; c < 256; ++c) {
        std::string best = windows1252_to_utf8(std::string(1, static_cast<char>(c)));
        lowest[c] = static_cast<unsigned char>(c);
        for (int other = 0; other < 256; ++other) {
            if (lower_case(static_cast<unsigned char>(other)) != lower_case(static_cast<unsigned char>(c))) continue;
            const std::string encoded = windows1252_to_utf8(std::string(1, static_cast<char>(other)));
            if (encoded < best) {
                best = encoded;
                lowest[c] = static_cast<unsigned char>(other);
            }
        }
    }
    return lowest;
}

// The spelling of the name whose UTF-8 form comes first in byte order of
// all its spellings, found character by character. That is enough: UTF-8
// is prefix-free and orders as the code points do, so two spellings of one
// name compare as the first character where they differ, whatever the
// lengths of that character's two forms; the lowest form at every position
// thus gives the lowest name. (In Windows-1252 both cases of every letter
// have UTF-8 forms of one length anyway, see for_each_match.)
std::string lowest_spelling(std::string_view spelled) {
    static const std::array<unsigned char, 256> lowest = lowest_spellings();
    std::string result(spelled);
    for (char& c : result) c = static_cast<char>(lowest[static_cast<unsigned char>(c)]);
    return result;
}

// What a lookup needs of a name: the directory to look in and the last
// component, as on disk and in Windows-1252. Nothing when the last component
// is empty or has no Windows-1252 form: no entry can match it.
struct LookedUpName {
    fs::path directory;
    std::string entry_name;
    std::string spelled;
};

std::optional<LookedUpName> looked_up_name(std::string_view name) {
    const fs::path path = native_path(name);
    std::string entry_name = path.filename().native();
    std::optional<std::string> spelled = utf8_to_windows1252_exact(entry_name);
    if (!spelled || spelled->empty()) return std::nullopt;
    return LookedUpName{path.parent_path(), std::move(entry_name), std::move(*spelled)};
}

// Calls found with the name of every entry of the directory that matches.
// Every spelling of a name has UTF-8 forms of one length: the two cases of a
// Windows-1252 letter are both one byte (ASCII) or both two (U+00C0 to
// U+00FF, U+0152, U+0153, U+0160, U+0161, U+0178, U+017D, U+017E), and the
// conversion is one to one. So the length sorts out the unrelated entries
// before any conversion.
template <typename Found>
void for_each_match(const LookedUpName& name, Found found) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(
        ::opendir(name.directory.empty() ? "." : name.directory.c_str()), ::closedir);
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view entry_name = entry->d_name;
        if (entry_name.size() != name.entry_name.size() || entry_name == "." || entry_name == "..") continue;
        const std::optional<std::string> spelled = utf8_to_windows1252_exact(entry_name);
        if (spelled && same_without_case(*spelled, name.spelled)) found(entry_name);
    }
}

}  // namespace

std::string report_and_remember_directory(const fs::path& directory) {
    std::string text = utf8_to_windows1252(directory.native());
    remembered_directory() = RememberedDirectory{text, directory};
    return text;
}

fs::path native_path(std::string_view name) {
    const std::string_view text = trim_string(name);
    if (const std::optional<RememberedDirectory>& remembered = remembered_directory()) {
        const std::string_view reported = remembered->text;
        if (text == trim_string(reported)) return remembered->directory;
        const bool goes_on = text.size() > reported.size() && text[reported.size()] == fs::path::preferred_separator;
        if (goes_on && text.starts_with(reported)) {
            return fs::path(remembered->directory.native() + windows1252_to_utf8(text.substr(reported.size())));
        }
    }
    return fs::path(windows1252_to_utf8(text));
}

std::optional<fs::path> first_case_insensitive_match(std::string_view name) {
    const std::optional<LookedUpName> looked_up = looked_up_name(name);
    if (!looked_up) return std::nullopt;
    // An entry of the lowest spelling is the first match by construction, so
    // one lstat finds it; a dangling link or a directory counts, as the
    // directory lists them. Only when it is not there is the directory read.
    const std::string lowest = windows1252_to_utf8(lowest_spelling(looked_up->spelled));
    struct stat entry {};
    if (lowest != "." && lowest != ".." && ::lstat((looked_up->directory / lowest).c_str(), &entry) == 0) {
        return looked_up->directory / lowest;
    }
    std::optional<std::string> first;
    for_each_match(*looked_up, [&first](std::string_view entry_name) {
        if (!first || entry_name < *first) first = std::string(entry_name);
    });
    if (!first) return std::nullopt;
    return looked_up->directory / *first;
}

std::vector<fs::path> case_insensitive_matches(std::string_view name) {
    std::vector<fs::path> matches;
    if (const std::optional<LookedUpName> looked_up = looked_up_name(name)) {
        for_each_match(*looked_up,
                       [&](std::string_view entry_name) { matches.push_back(looked_up->directory / entry_name); });
    }
    return matches;
}

}  // namespace platform::detail

namespace platform {

std::filesystem::path resolve_file_name(std::string_view name) {
    std::optional<std::filesystem::path> match = detail::first_case_insensitive_match(name);
    return match ? std::move(*match) : detail::native_path(name);
}

}  // namespace platform
