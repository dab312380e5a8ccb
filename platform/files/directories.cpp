/*
 * Deletes files and reads or changes the process's current directory, reporting filesystem errors
 * through return values. getdrivedirqq records the path along with its text, so that native_path
 * can lead changedirqq back to it.
 */
#include "platform/files/directories.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/file_names.hpp"
#include "platform/text/fixed_text.hpp"

namespace platform {

namespace fs = std::filesystem;

int delfilesqq(std::string_view name) {
    int deleted = 0;
    for (const fs::path& match : detail::case_insensitive_matches(name)) {
        std::error_code error;
        // symlink_status does not follow links, so a link to a directory is deleted itself and its
        // target stays.
        if (fs::is_directory(fs::symlink_status(match, error))) continue;
        if (fs::remove(match, error)) ++deleted;
    }
    return deleted;
}

std::size_t getdrivedirqq(std::span<char> buffer) {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) return 0;
    const std::string directory = detail::report_and_remember_directory(current);
    if (directory.size() > buffer.size()) return 0;
    assign_string(buffer, directory);
    return directory.size();
}

bool changedirqq(std::string_view directory) {
    std::error_code error;
    fs::current_path(detail::native_path(directory), error);
    return !error;
}

}  // namespace platform
