#include "platform/files/directory_index.hpp"

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_map>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "platform/files/letter_case.hpp"
#include "platform/text/windows1252.hpp"

namespace platform::detail {

namespace {

// A directory smaller than this (its size as its filesystem gives it: one
// block on ext4, about 20 bytes per entry on tmpfs) is read faster than a
// watch is set on it and given back at the end of the process.
constexpr off_t SmallestIndexedSize = 64 * 1024;

// A watch costs the process some milliseconds at its end, as the kernel
// gives it back: a process that reads a directory only once or twice (the
// build driver, say) does better without one, the program looking up the
// same names again at every rebuild much better with one.
constexpr int ListingsBeforeAnIndex = 2;

constexpr std::uint32_t WatchedChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

bool reports_every_change(const struct statfs& filesystem) {
    switch (static_cast<unsigned long>(filesystem.f_type)) {
        case EXT4_SUPER_MAGIC:  // ext2 and ext3 too
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case OVERLAYFS_SUPER_MAGIC: return true;
        default: return false;
    }
}

struct IndexedDirectory {
    dev_t device = 0;
    ino_t inode = 0;
    std::unordered_map<std::string, std::set<std::string>> names_by_folded;

    void add(std::string_view name) {
        if (const std::optional<std::string> spelled = utf8_to_windows1252_exact(name)) {
            names_by_folded[folded_case(*spelled)].emplace(name);
        }
    }
    void remove(std::string_view name) {
        const std::optional<std::string> spelled = utf8_to_windows1252_exact(name);
        if (!spelled) return;
        const auto names = names_by_folded.find(folded_case(*spelled));
        if (names == names_by_folded.end()) return;
        names->second.erase(std::string(name));
        if (names->second.empty()) names_by_folded.erase(names);
    }
};

class DirectoryIndex {
public:
    ~DirectoryIndex() {
        if (notices_ >= 0) ::close(notices_);
    }

    std::optional<std::vector<std::string>> matches(const std::filesystem::path& directory, const std::string& folded) {
        const std::lock_guard<std::mutex> lock(mutex_);
        take_notices();
        const IndexedDirectory* indexed = index_of(directory.empty() ? "." : directory.c_str());
        if (indexed == nullptr) return std::nullopt;
        const auto names = indexed->names_by_folded.find(folded);
        if (names == indexed->names_by_folded.end()) return std::vector<std::string>{};
        return std::vector<std::string>(names->second.begin(), names->second.end());
    }

private:
    // Brings every index up to the pending notices. A child process that
    // fork made starts again without indexes: the notices it inherited are
    // its parent's to take.
    void take_notices() {
        if (notices_ >= 0 && owner_ != ::getpid()) {
            ::close(notices_);
            notices_ = -1;
            directories_.clear();
        }
        if (notices_ < 0) return;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t count = ::read(notices_, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return;
            for (const char* at = buffer; at < buffer + count;) {
                const auto* notice = reinterpret_cast<const inotify_event*>(at);
                apply(*notice);
                at += sizeof(inotify_event) + notice->len;
            }
        }
    }

    void apply(const inotify_event& notice) {
        if ((notice.mask & IN_Q_OVERFLOW) != 0) {
            // Notices were lost: every directory is read again.
            for (const auto& [watch, directory] : directories_) ::inotify_rm_watch(notices_, watch);
            directories_.clear();
            return;
        }
        const auto directory = directories_.find(notice.wd);
        if (directory == directories_.end()) return;
        if ((notice.mask & IN_IGNORED) != 0) {
            directories_.erase(directory);
        } else if ((notice.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
            directory->second.add(notice.name);
        } else if ((notice.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
            directory->second.remove(notice.name);
        }
    }

    // The directory's index, read now when there is none yet; nullptr when
    // it cannot be kept.
    const IndexedDirectory* index_of(const char* path) {
        struct stat state {};
        if (::stat(path, &state) != 0) return nullptr;
        for (const auto& [watch, directory] : directories_) {
            if (directory.device == state.st_dev && directory.inode == state.st_ino) return &directory;
        }
        if (state.st_size < SmallestIndexedSize || ++listings_[{state.st_dev, state.st_ino}] <= ListingsBeforeAnIndex) {
            return nullptr;
        }
        // The directory opened is the one watched (through its descriptor)
        // and the one read; what changes in it meanwhile comes as notices.
        const int descriptor = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return nullptr;
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(descriptor), ::closedir);
        if (!entries) {
            ::close(descriptor);
            return nullptr;
        }
        struct statfs filesystem {};
        if (::fstat(descriptor, &state) != 0 || ::fstatfs(descriptor, &filesystem) != 0 ||
            !reports_every_change(filesystem)) {
            return nullptr;
        }
        if (notices_ < 0) {
            notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            owner_ = ::getpid();
            if (notices_ < 0) return nullptr;
        }
        const std::string opened = "/proc/self/fd/" + std::to_string(descriptor);
        const int watch = ::inotify_add_watch(notices_, opened.c_str(), WatchedChanges);
        if (watch < 0) return nullptr;
        IndexedDirectory& directory = directories_[watch];
        directory = IndexedDirectory{state.st_dev, state.st_ino, {}};
        while (const dirent* entry = ::readdir(entries.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") directory.add(name);
        }
        take_notices();
        const auto kept = directories_.find(watch);
        return kept == directories_.end() ? nullptr : &kept->second;
    }

    std::mutex mutex_;
    pid_t owner_ = 0;
    int notices_ = -1;
    std::unordered_map<int, IndexedDirectory> directories_;  // by watch
    std::map<std::pair<dev_t, ino_t>, int> listings_;         // of directories without an index
};

DirectoryIndex& directory_index() {
    static DirectoryIndex index;
    return index;
}

}  // namespace

std::optional<std::vector<std::string>> indexed_matches(const std::filesystem::path& directory,
                                                        const std::string& folded) {
    return directory_index().matches(directory, folded);
}

}  // namespace platform::detail
