#include "platform/files/text_file.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/field_formats.hpp"
#include "platform/files/io_status.hpp"
#include "platform/text/fixed_text.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

int status_of_errno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: return ErrorPermissionDenied;
        case ENOENT:
        case ENOTDIR: return ErrorFileNotFound;
        case ENOMEM: return ErrorInsufficientMemory;
        default: return ErrorOpenFailure;
    }
}

// Records of the content: lines end at LF, a CR before the LF is dropped,
// and a last line without LF counts.
std::vector<std::string> split_records(const std::string& content) {
    std::vector<std::string> records;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool has_line_feed = end != std::string::npos;
        if (!has_line_feed) end = content.size();
        std::size_t length = end - start;
        if (has_line_feed && length > 0 && content[end - 1] == '\r') --length;
        records.emplace_back(content, start, length);
        start = end + 1;
    }
    return records;
}

// Opens a regular file, created when missing if the flags ask it; answers
// the descriptor, or -1 with the status of the failure. Anything else is
// refused with ErrorOpenFailure (a directory, a FIFO, a socket, a device:
// none holds the content of a file to read or replace), and without
// waiting: a FIFO opens at once, with or without a partner (for writing
// without a reader the open fails with ENXIO, as a socket's does), and a
// terminal never becomes the controlling one. O_NONBLOCK changes nothing
// for a regular file.
int open_regular_file(const fs::path& path, int flags, int& status) {
    const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        status = status_of_errno(errno);
        return -1;
    }
    struct stat state {};
    if (::fstat(descriptor, &state) != 0 || !S_ISREG(state.st_mode)) {
        status = ErrorOpenFailure;
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// The whole content from the descriptor, or the status of the failure.
int read_content(int descriptor, std::string& content) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            content.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return StatusOk;
        } else if (errno != EINTR) {
            return ErrorReadFailure;
        }
    }
}

// The records of the file opened for reading, created empty when missing
// if the flags ask it.
int read_records(const fs::path& path, int flags, std::vector<std::string>& records) {
    int status = StatusOk;
    const int descriptor = open_regular_file(path, O_RDONLY | flags, status);
    if (descriptor < 0) return status;
    std::string content;
    status = read_content(descriptor, content);
    ::close(descriptor);
    if (status == StatusOk) records = split_records(content);
    return status;
}

// The file opened for writing without truncating it, created when missing;
// nullptr with the status when it cannot be written.
std::FILE* open_for_writing(const fs::path& path, int& status) {
    const int descriptor = open_regular_file(path, O_WRONLY | O_CREAT, status);
    if (descriptor < 0) return nullptr;
    std::FILE* output = ::fdopen(descriptor, "wb");
    if (output == nullptr) {
        status = status_of_errno(errno);
        ::close(descriptor);
    }
    return output;
}

}  // namespace

TextFile::~TextFile() { close_on_exit(); }

int TextFile::try_open(std::string_view name, OpenMode mode) {
    close_on_exit();
    name_ = name;
    path_ = resolve_file_name(name);
    records_.clear();
    next_record_ = 0;
    written_ = false;
    int status = StatusOk;
    if (mode == OpenMode::CreateForWriting) {
        // Whether the file can be written is found out now, before any
        // partner file of the same writer has been replaced. Nothing of it
        // is read, and it keeps its content until the first write.
        output_ = open_for_writing(path_, status);
    } else {
        status = read_records(path_, mode == OpenMode::CreateIfMissing ? O_CREAT : 0, records_);
    }
    if (status != StatusOk) return status;
    open_ = true;
    register_close_on_exit(*this);
    return StatusOk;
}

int TextFile::try_close() {
    if (!open_) return StatusOk;
    const bool failed = output_ != nullptr && std::fclose(output_) != 0;
    output_ = nullptr;
    open_ = false;
    records_.clear();
    unregister_close_on_exit(*this);
    return failed ? ErrorWriteFailure : StatusOk;
}

void TextFile::close_on_exit() noexcept { try_close(); }

const std::string* TextFile::next_readable_record() {
    if (written_ || next_record_ >= records_.size()) return nullptr;
    return &records_[next_record_++];
}

int TextFile::try_read_list(std::initializer_list<ListItem> items) {
    if (!open_) return ErrorFileNotOpen;
    if (written_) return StatusEndOfFile;
    ListReader reader(records_, next_record_);
    const int status = reader.read(items);
    next_record_ = reader.next_record();
    return status;
}

int TextFile::try_read_record(std::span<char> target) {
    if (!open_) return ErrorFileNotOpen;
    const std::string* record = next_readable_record();
    if (record == nullptr) return StatusEndOfFile;
    assign_string(target, *record);
    return StatusOk;
}

int TextFile::try_skip_record() {
    if (!open_) return ErrorFileNotOpen;
    return next_readable_record() == nullptr ? StatusEndOfFile : StatusOk;
}

template <typename Real>
int TextFile::read_field(Real& value, int width, int digits) {
    if (!open_) return ErrorFileNotOpen;
    const std::string* record = next_readable_record();
    if (record == nullptr) return StatusEndOfFile;
    // Blanks are ignored in the field, so a short record needs no padding.
    const std::string_view field = std::string_view(*record).substr(0, static_cast<std::size_t>(std::max(width, 0)));
    std::optional<Real> converted;
    if constexpr (std::is_same_v<Real, float>) {
        converted = read_single_e_field(field, digits);
    } else {
        converted = platform::read_e_field(field, digits);
    }
    if (!converted) return ErrorInputConversion;
    value = *converted;
    return StatusOk;
}

int TextFile::try_read_e_field(double& value, int width, int digits) { return read_field(value, width, digits); }
int TextFile::try_read_e_field(float& value, int width, int digits) { return read_field(value, width, digits); }

int TextFile::try_write_record(std::string_view text) {
    if (!open_) return ErrorFileNotOpen;
    if (!written_) {
        // The first write replaces the former content.
        int status = StatusOk;
        if (output_ == nullptr) output_ = open_for_writing(path_, status);
        if (output_ == nullptr) return status;
        if (::ftruncate(::fileno(output_), 0) != 0) return status_of_errno(errno);
        written_ = true;
        records_.clear();
    }
    const bool complete = std::fwrite(text.data(), 1, text.size(), output_) == text.size() &&
                          std::fwrite("\r\n", 1, 2, output_) == 2;
    return complete ? StatusOk : ErrorWriteFailure;
}

int TextFile::try_write_list(std::initializer_list<WriteItem> items) { return try_write_record(format_list(items)); }

void TextFile::require(int status) const {
    if (status != StatusOk) report_fatal_error(status, name_);
}

void TextFile::open(std::string_view name, OpenMode mode) { require(try_open(name, mode)); }
void TextFile::close() { require(try_close()); }
void TextFile::read_list(std::initializer_list<ListItem> items) { require(try_read_list(items)); }
void TextFile::read_record(std::span<char> target) { require(try_read_record(target)); }
void TextFile::skip_record() { require(try_skip_record()); }
void TextFile::read_e_field(double& value, int width, int digits) { require(try_read_e_field(value, width, digits)); }
void TextFile::read_e_field(float& value, int width, int digits) { require(try_read_e_field(value, width, digits)); }
void TextFile::write_record(std::string_view text) { require(try_write_record(text)); }
void TextFile::write_list(std::initializer_list<WriteItem> items) { require(try_write_list(items)); }

}  // namespace platform
