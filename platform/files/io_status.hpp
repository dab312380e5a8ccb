#pragma once

// Statuses of the file operations: 0 success, -1 end of file, otherwise an
// error number with a text of its own.

#include <string_view>

namespace platform {

inline constexpr int StatusOk = 0;
inline constexpr int StatusEndOfFile = -1;

// Error numbers.
inline constexpr int ErrorPermissionDenied = 9;      // "permission to access file denied"
inline constexpr int ErrorEndOfFileDuringRead = 24;  // the fatal form of StatusEndOfFile
inline constexpr int ErrorFileNotFound = 29;         // "file not found"
inline constexpr int ErrorOpenFailure = 30;          // "open failure"
inline constexpr int ErrorInsufficientMemory = 41;   // "insufficient virtual memory"
inline constexpr int ErrorWriteFailure = 38;         // "error during write"
inline constexpr int ErrorReadFailure = 39;          // "error during read"
inline constexpr int ErrorFileNotOpen = 47;          // "file not open" (operation on a closed file)
inline constexpr int ErrorListSyntax = 59;           // "list-directed I/O syntax error"
inline constexpr int ErrorFormatMismatch = 61;       // "format/variable-type mismatch"
inline constexpr int ErrorInputConversion = 64;      // "input conversion error"
inline constexpr int ErrorAlreadyAllocated = 151;    // "allocatable array is already allocated"

// The text of an error number (empty for 0).
std::string_view error_text(int status);

// The platform's fatal error report: a task-modal message box that names the
// error (number and text) and the file, then exit_program(1).
//   "Erro 29: file not found\nArquivo: DADOS.DAD", caption "Korvane - Graph 2D",
//   exclamation icon with an OK button. StatusEndOfFile is reported as
//   ErrorEndOfFileDuringRead.
[[noreturn]] void report_fatal_error(int status, std::string_view file_name);

}  // namespace platform
