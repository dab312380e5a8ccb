#include "platform/window/process.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/window/backend.hpp"

namespace platform {

namespace {

// The items to close when the program ends. The lock is never held while an
// item closes, so that an item may unregister itself (or another) from its
// close, and exit_program may run while a file's own method is on the stack.
struct CloseRegistry {
    std::mutex lock;
    std::vector<CloseOnExit*> items;
};

CloseRegistry& registry() {
    static CloseRegistry instance;
    return instance;
}

}  // namespace

void sleepqq(std::uint32_t milliseconds) { backend().sleep(milliseconds); }

void register_close_on_exit(CloseOnExit& item) {
    std::lock_guard guard(registry().lock);
    auto& items = registry().items;
    if (std::find(items.begin(), items.end(), &item) == items.end()) items.push_back(&item);
}

void unregister_close_on_exit(CloseOnExit& item) {
    std::lock_guard guard(registry().lock);
    std::erase(registry().items, &item);
}

// Newest first; each item leaves the registry before it is closed, so no item
// is closed twice.
void close_all_registered() noexcept {
    for (;;) {
        CloseOnExit* item = nullptr;
        {
            std::lock_guard guard(registry().lock);
            if (registry().items.empty()) return;
            item = registry().items.back();
            registry().items.pop_back();
        }
        item->close_on_exit();
    }
}

void exit_program(int status) {
    close_all_registered();
    backend().program_exiting(status);
    throw ProgramExit{status};
}

}  // namespace platform
