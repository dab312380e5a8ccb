#pragma once

// A fresh temporary directory made current for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Whole files as bytes, no conversion of line ends.
void write_file(const std::filesystem::path& path, std::string_view bytes);
std::string read_file(const std::filesystem::path& path);

// Copies every file of a fixture directory (tests/fixtures/<name>) into the
// current directory.
void copy_fixture(std::string_view name);
std::filesystem::path fixture_path(std::string_view name);

}  // namespace test_support
