#include "tests/support/unwritable_file.hpp"

#include <filesystem>
#include <stdexcept>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "tests/support/temp_directory.hpp"

namespace test_support {

namespace {

namespace fs = std::filesystem;

// Readable by everyone, and the kernel refuses every open for writing.
constexpr const char* ReadOnlyAttribute = "/sys/devices/system/cpu/possible";

// capget or capset on the calling thread's capabilities (pid 0), in the
// two 32-bit words of the kernel's third version; true on success.
bool capabilities_call(long call, __user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(call, &header, data) == 0;
}

}  // namespace

std::string to_string(Unwritable kind) {
    return kind == Unwritable::KernelAttribute ? "KernelAttribute" : "ReadOnlyMode";
}

void make_unwritable(std::string_view name, Unwritable kind, std::string_view content) {
    if (kind == Unwritable::KernelAttribute) {
        if (!fs::exists(ReadOnlyAttribute)) throw std::runtime_error(std::string("no ") + ReadOnlyAttribute + " here");
        fs::create_symlink(ReadOnlyAttribute, name);
        return;
    }
    write_file(name, content);
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

FileModesEnforced::FileModesEnforced() {
    __user_cap_data_struct held[2]{};
    const bool read = capabilities_call(SYS_capget, saved_);
    held[0] = saved_[0];
    held[1] = saved_[1];
    held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (!read || !capabilities_call(SYS_capset, held)) {
        throw std::runtime_error("root's override of file modes cannot be set aside");
    }
}

// The saved capabilities were the thread's own: they can be set again.
FileModesEnforced::~FileModesEnforced() { capabilities_call(SYS_capset, saved_); }

}  // namespace test_support
