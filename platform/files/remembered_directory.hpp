#pragma once

// The directory that getdrivedirqq last reported, kept with the text that it
// handed out, so that the text leads back to the directory (see
// report_and_remember_directory). Process-wide; set on the program thread at
// start-up.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::detail {

struct RememberedDirectory {
    std::string text;
    std::filesystem::path directory;
};

// The one instance, for the whole run: empty until a directory is reported.
std::optional<RememberedDirectory>& remembered_directory();

}  // namespace platform::detail
