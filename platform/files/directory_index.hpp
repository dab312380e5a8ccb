#pragma once

// The entries of directories by their names' letters without case, read
// once per directory and from then on kept as the kernel reports every
// entry created, removed or renamed in it (inotify), so that a lookup costs
// the same however many unrelated files the directory holds. Used only on
// filesystems whose every change passes through this kernel's notices
// (ext2/3/4, XFS, Btrfs, tmpfs, overlayfs); a change that another program
// has made is reported before that program's call returns, so an index that
// has taken the pending notices is the directory as a listing would find it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::detail {

// The names of the directory's entries that have a Windows-1252 form
// folding to folded (see folded_case), in byte order; nothing when the
// directory cannot be kept so, or is small enough to be read, and the
// caller must read it.
std::optional<std::vector<std::string>> indexed_matches(const std::filesystem::path& directory,
                                                        const std::string& folded);

}  // namespace platform::detail
