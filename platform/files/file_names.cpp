#include "platform/files/file_names.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/files/directory_index.hpp"
#include "platform/files/letter_case.hpp"
#include "platform/files/remembered_directory.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/text/windows1252.hpp"

namespace platform::detail {

namespace fs = std::filesystem;

namespace {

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
// have UTF-8 forms of one length anyway, see matching_names.)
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
    std::string folded;  // see folded_case
};

std::optional<LookedUpName> looked_up_name(std::string_view name) {
    const fs::path path = native_path(name);
    std::string entry_name = path.filename().native();
    std::optional<std::string> spelled = utf8_to_windows1252_exact(entry_name);
    if (!spelled || spelled->empty()) return std::nullopt;
    std::string folded = folded_case(*spelled);
    return LookedUpName{path.parent_path(), std::move(entry_name), std::move(*spelled), std::move(folded)};
}

// The names of the directory's entries that match, in byte order: from its
// index when it can be kept, else from a pass over it. Every spelling of a
// name has UTF-8 forms of one length: the two cases of a Windows-1252
// letter are both one byte (ASCII) or both two (U+00C0 to U+00FF, U+0152,
// U+0153, U+0160, U+0161, U+0178, U+017D, U+017E), and the conversion is
// one to one. So the pass sorts out entries of other lengths before any
// conversion.
std::vector<std::string> matching_names(const LookedUpName& name) {
    if (std::optional<std::vector<std::string>> indexed = indexed_matches(name.directory, name.folded)) {
        return std::move(*indexed);
    }
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(
        ::opendir(name.directory.empty() ? "." : name.directory.c_str()), ::closedir);
    if (!entries) return names;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view entry_name = entry->d_name;
        if (entry_name.size() != name.entry_name.size() || entry_name == "." || entry_name == "..") continue;
        const std::optional<std::string> spelled = utf8_to_windows1252_exact(entry_name);
        if (spelled && folded_case(*spelled) == name.folded) names.emplace_back(entry_name);
    }
    std::sort(names.begin(), names.end());
    return names;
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
    const std::vector<std::string> names = matching_names(*looked_up);
    if (names.empty()) return std::nullopt;
    return looked_up->directory / names.front();
}

std::vector<fs::path> case_insensitive_matches(std::string_view name) {
    std::vector<fs::path> matches;
    if (const std::optional<LookedUpName> looked_up = looked_up_name(name)) {
        for (const std::string& entry_name : matching_names(*looked_up)) matches.push_back(looked_up->directory / entry_name);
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
