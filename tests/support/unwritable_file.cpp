#include "tests/support/unwritable_file.hpp"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "tests/support/temp_directory.hpp"

namespace test_support {

namespace {

namespace fs = std::filesystem;

// Readable by everyone, and the kernel refuses every open for writing.
constexpr const char* ReadOnlyAttribute = "/sys/devices/system/cpu/possible";

}  // namespace

std::string to_string(Unwritable kind) {
    return kind == Unwritable::KernelAttribute ? "KernelAttribute" : "ReadOnlyMode";
}

std::string make_unwritable(std::string_view name, Unwritable kind, std::string_view content) {
    if (kind == Unwritable::KernelAttribute) {
        if (!fs::exists(ReadOnlyAttribute)) return std::string("no ") + ReadOnlyAttribute + " here";
        fs::create_symlink(ReadOnlyAttribute, name);
        return {};
    }
    if (::geteuid() == 0) return "root writes a file whatever its mode";
    write_file(name, content);
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return {};
}

}  // namespace test_support
