#include "platform/files/text_file.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <type_traits>
#include <system_error>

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

// The whole content of an existing file, or the status of the failure.
int read_content(const fs::path& path, std::string& content) {
    std::FILE* input = std::fopen(path.c_str(), "rb");
    if (input == nullptr) return status_of_errno(errno);
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, input)) > 0) content.append(buffer, count);
    const bool failed = std::ferror(input) != 0;
    std::fclose(input);
    return failed ? ErrorReadFailure : StatusOk;
}

// The file opened for writing without truncating it, created when missing;
// nullptr with errno set when it cannot be written.
std::FILE* open_for_writing(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* output = ::fdopen(descriptor, "wb");
    if (output == nullptr) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return output;
}

// Empties the file as an open for writing from the start does: a regular
// file loses its content, a device or a pipe has none to lose.
int empty_regular_file(std::FILE* output) {
    struct stat state {};
    if (::fstat(::fileno(output), &state) != 0) return status_of_errno(errno);
    if (S_ISREG(state.st_mode) && ::ftruncate(::fileno(output), 0) != 0) return status_of_errno(errno);
    return StatusOk;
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
    std::error_code error;
    const fs::file_status state = fs::status(path_, error);
    if (fs::is_directory(state)) return ErrorOpenFailure;
    const bool existed = fs::exists(state);
    if (existed) {
        std::string content;
        if (const int status = read_content(path_, content); status != StatusOk) return status;
        records_ = split_records(content);
    } else if (mode == OpenMode::MustExist) {
        return ErrorFileNotFound;
    }
    if (mode == OpenMode::CreateForWriting) {
        // Whether the file can be written is found out now, before any
        // partner file of the same writer has been replaced.
        output_ = open_for_writing(path_);
        if (output_ == nullptr) return status_of_errno(errno);
    } else if (!existed) {
        std::FILE* created = std::fopen(path_.c_str(), "wb");
        if (created == nullptr) return status_of_errno(errno);
        std::fclose(created);
    }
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
        if (output_ == nullptr) output_ = open_for_writing(path_);
        if (output_ == nullptr) return status_of_errno(errno);
        if (const int status = empty_regular_file(output_); status != StatusOk) return status;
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
