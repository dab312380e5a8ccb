#pragma once

// Files that can be read but not opened for writing, for the tests of how a
// writer finds that out, and the way to make root meet them as every other
// user does.

#include <ostream>
#include <string>
#include <string_view>

#include <linux/capability.h>

namespace test_support {

enum class Unwritable {
    // A link to a read-only kernel attribute: no user can open it for
    // writing, root included.
    KernelAttribute,
    // A file without write permission: unwritable for every user that is
    // held to the file's mode (see FileModesEnforced).
    ReadOnlyMode,
};

std::string to_string(Unwritable kind);
inline void PrintTo(Unwritable kind, std::ostream* out) { *out << to_string(kind); }

// Makes name (in the current directory) such a file, holding content where
// the kind allows it. Throws when it cannot be made here (no kernel
// attribute to link to), so that the test fails rather than pass unseen.
void make_unwritable(std::string_view name, Unwritable kind, std::string_view content = "");

// For its lifetime the calling thread is held to the permission bits of
// files as an ordinary user is: root's capabilities to override them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave the thread's effective set
// and come back at the end. Nothing changes for an ordinary user. Throws
// when the capabilities cannot be set.
class FileModesEnforced {
public:
    FileModesEnforced();
    ~FileModesEnforced();
    FileModesEnforced(const FileModesEnforced&) = delete;
    FileModesEnforced& operator=(const FileModesEnforced&) = delete;

private:
    __user_cap_data_struct saved_[2]{};
};

}  // namespace test_support
