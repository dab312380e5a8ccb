#pragma once

// Files that can be read but not opened for writing, for the tests of how a
// writer finds that out.

#include <ostream>
#include <string>
#include <string_view>

namespace test_support {

enum class Unwritable {
    // A link to a read-only kernel attribute: no user can open it for
    // writing, root included.
    KernelAttribute,
    // A file without write permission: unwritable for every user but root.
    ReadOnlyMode,
};

std::string to_string(Unwritable kind);
inline void PrintTo(Unwritable kind, std::ostream* out) { *out << to_string(kind); }

// Makes name (in the current directory) such a file, holding content where
// the kind allows it. Answers why it cannot be made here (no kernel
// attributes, or running as root for a mode), empty when it was made.
std::string make_unwritable(std::string_view name, Unwritable kind, std::string_view content = "");

}  // namespace test_support
