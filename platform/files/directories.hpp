#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

// DELFILESQQ: deletes every file whose name matches without regard to letter
// case (directories are left alone; "*" and "?" are ordinary characters);
// answers how many were deleted.
int delfilesqq(std::string_view name);

// GETDRIVEDIRQQ: the current directory, Windows-1252, stored at the buffer's
// start and padded with blanks; answers its length, 0 when it cannot be had
// or does not fit. A character that Windows-1252 lacks shows as '?', yet the
// text, and every name that goes on from it, still reaches the directory.
std::size_t getdrivedirqq(std::span<char> buffer);

// CHANGEDIRQQ: makes the directory (Windows-1252, trailing blanks not part
// of it) current; true on success.
bool changedirqq(std::string_view directory);

}  // namespace platform
