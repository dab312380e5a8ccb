/*
 * Gives a test its own current directory and whole-file helpers that report failures by throwing.
 * Relative paths, and the target of copy_fixture, follow the process-wide current directory that
 * TempDirectory switches.
 */
#include "tests/support/temp_directory.hpp"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace test_support {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : previous_(fs::current_path()) {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("korvane-test-" + std::to_string(seed()));
        // False means the name is already taken, so another is drawn; other failures throw.
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            fs::current_path(path_);
            return;
        }
    }
    throw std::runtime_error("no temporary directory could be made");
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // Go back first, so that the tree being removed is no longer the current directory. The
    // error_code overloads keep filesystem errors from throwing out of the destructor.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

fs::path fixture_path(std::string_view name) { return fs::path(KORVANE_FIXTURES_DIR) / name; }

void copy_fixture(std::string_view name) {
    for (const auto& entry : fs::directory_iterator(fixture_path(name))) {
        // Subdirectories are skipped, and copy_file throws if the name already exists here.
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::current_path() / entry.path().filename());
    }
}

}  // namespace test_support
