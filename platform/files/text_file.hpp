#pragma once

// Sequential text files, one record per line. Written lines end with CR LF;
// reads end a line at LF, drop a CR before it and accept a last line without
// LF. A file's former content stays until the first line is written, which
// replaces it. Names match existing entries without regard to letter case;
// a new file takes the name as the program spells it.
//
// Every operation comes in two forms: try_... answers a status (StatusOk,
// StatusEndOfFile, or an error number); the other form ends the program with
// the fatal error report that names the error and the file (an end of file
// as ErrorEndOfFileDuringRead).
//
// A name that leads to anything but a regular file (a directory, a FIFO, a
// socket, a device) fails its open with ErrorOpenFailure, at once: nothing
// waits for the other end of a FIFO.
//
// Trailing blanks of a name are not part of it. Opening an open file closes
// it first. Reads after the first write find the end of the file; reads and
// writes on a file that is not open answer ErrorFileNotOpen; closing a file
// that is not open does nothing. An open file is registered with the
// process, so that exit_program closes it.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/list_items.hpp"
#include "platform/window/process.hpp"

namespace platform {

enum class OpenMode {
    CreateIfMissing,   // a missing file is created empty
    MustExist,         // a missing file is an error
    CreateForWriting,  // for writing: as CreateIfMissing, but the open reads
                       // nothing of the file and fails unless it can be
                       // written; its content still stays until the first
                       // write; reads find the end of the file
};

class TextFile final : private CloseOnExit {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    int try_open(std::string_view name, OpenMode mode);
    int try_close();

    // Free-format read (see ListReader).
    int try_read_list(std::initializer_list<ListItem> items);
    // A form: the next record whole, its first characters into target,
    // blank-padded.
    int try_read_record(std::span<char> target);
    // Passes over exactly one record, an empty one included.
    int try_skip_record();
    // Ew.d form: the first width characters of the next record (a shorter
    // record is blank-padded); ErrorInputConversion when they do not convert.
    // The single form rounds the field's decimal value directly to float.
    int try_read_e_field(double& value, int width, int digits);
    int try_read_e_field(float& value, int width, int digits);

    // One record written as it stands (a fixed-form write).
    int try_write_record(std::string_view text);
    // A free-format write (see format_list).
    int try_write_list(std::initializer_list<WriteItem> items);

    void open(std::string_view name, OpenMode mode);
    void close();
    void read_list(std::initializer_list<ListItem> items);
    void read_record(std::span<char> target);
    void skip_record();
    void read_e_field(double& value, int width, int digits);
    void read_e_field(float& value, int width, int digits);
    void write_record(std::string_view text);
    void write_list(std::initializer_list<WriteItem> items);

    bool is_open() const { return open_; }
    // The name as the program gave it.
    const std::string& name() const { return name_; }

private:
    void close_on_exit() noexcept override;
    void require(int status) const;
    // The next record to read, nullptr at the end of the file.
    const std::string* next_readable_record();
    template <typename Real>
    int read_field(Real& value, int width, int digits);

    std::string name_;
    std::filesystem::path path_;
    bool open_ = false;
    bool written_ = false;
    std::vector<std::string> records_;  // the content as opened for reading
    std::size_t next_record_ = 0;
    // Open from the open on for CreateForWriting, else from the first write.
    std::FILE* output_ = nullptr;
};

// Resolves a file name as the files do: the first in byte order of the
// entries of the name's directory that match it in any letter case, else
// the name as given. Every spelling of a name thus reaches the same file,
// also when entries of several spellings exist. Only the last component of
// the name is matched this way.
std::filesystem::path resolve_file_name(std::string_view name);

}  // namespace platform
