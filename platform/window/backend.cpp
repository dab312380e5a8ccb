/*
 * Holds the process-wide backend pointer in an atomic; the slot does not own the object, which
 * must stay alive while it is installed.
 */
#include "platform/window/backend.hpp"

#include <atomic>
#include <stdexcept>

namespace platform {

namespace {

std::atomic<Backend*> installed_backend{nullptr};

}  // namespace

void install_backend(Backend* backend) { installed_backend.store(backend); }

Backend& backend() {
    Backend* current = installed_backend.load();
    if (current == nullptr) throw std::logic_error("a window operation was called with no window backend installed");
    return *current;
}

}  // namespace platform
