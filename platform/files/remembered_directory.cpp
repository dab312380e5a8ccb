/*
 * Keeps one process-wide slot in a function-local static, constructed empty on first call.
 */
#include "platform/files/remembered_directory.hpp"

namespace platform::detail {

std::optional<RememberedDirectory>& remembered_directory() {
    static std::optional<RememberedDirectory> directory;
    return directory;
}

}  // namespace platform::detail
