#include "platform/files/file_names.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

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

// The current directory as getdrivedirqq last reported it: the text handed
// out and the directory itself. Set on the program thread at start-up.
struct ReportedDirectory {
    std::string text;
    fs::path directory;
};

std::optional<ReportedDirectory> reported_directory;

}  // namespace

std::string reported_directory_text(const fs::path& directory) {
    std::string text = utf8_to_windows1252(directory.native());
    reported_directory = ReportedDirectory{text, directory};
    return text;
}

fs::path native_path(std::string_view name) {
    const std::string_view text = trim_string(name);
    if (reported_directory) {
        const std::string_view reported = reported_directory->text;
        if (text == trim_string(reported)) return reported_directory->directory;
        const bool goes_on = text.size() > reported.size() && text[reported.size()] == fs::path::preferred_separator;
        if (goes_on && text.starts_with(reported)) {
            return fs::path(reported_directory->directory.native() +
                            windows1252_to_utf8(text.substr(reported.size())));
        }
    }
    return fs::path(windows1252_to_utf8(text));
}

std::vector<fs::path> case_insensitive_matches(std::string_view name) {
    const fs::path path = native_path(name);
    const std::optional<std::string> wanted = utf8_to_windows1252_exact(path.filename().string());
    std::vector<fs::path> matches;
    if (!wanted || wanted->empty()) return matches;
    const fs::path directory = path.parent_path();
    std::error_code error;
    for (fs::directory_iterator entries(directory.empty() ? fs::path(".") : directory, error), end;
         !error && entries != end; entries.increment(error)) {
        const fs::path entry_name = entries->path().filename();
        const std::optional<std::string> spelled = utf8_to_windows1252_exact(entry_name.string());
        if (spelled && same_without_case(*spelled, *wanted)) matches.push_back(directory / entry_name);
    }
    std::sort(matches.begin(), matches.end(),
              [](const fs::path& left, const fs::path& right) { return left.native() < right.native(); });
    return matches;
}

}  // namespace platform::detail

namespace platform {

std::filesystem::path resolve_file_name(std::string_view name) {
    const std::vector<std::filesystem::path> matches = detail::case_insensitive_matches(name);
    return matches.empty() ? detail::native_path(name) : matches.front();
}

}  // namespace platform
