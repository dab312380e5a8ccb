/*
 * Turns a status into its message with a single switch over string literals, so the returned views
 * stay valid for the whole run.
 */
#include "platform/files/io_status.hpp"

namespace platform {

std::string_view error_text(int status) {
    switch (status) {
        case StatusOk: return "";
        case StatusEndOfFile: return "end-of-file during read";
        case ErrorPermissionDenied: return "permission to access file denied";
        // Shares its text with StatusEndOfFile: -1 and 24 cannot be told apart by message.
        case ErrorEndOfFileDuringRead: return "end-of-file during read";
        case ErrorFileNotFound: return "file not found";
        case ErrorOpenFailure: return "open failure";
        case ErrorInsufficientMemory: return "insufficient virtual memory";
        case ErrorWriteFailure: return "error during write";
        case ErrorReadFailure: return "error during read";
        case ErrorFileNotOpen: return "file not open";
        case ErrorListSyntax: return "list-directed I/O syntax error";
        case ErrorFormatMismatch: return "format/variable-type mismatch";
        case ErrorInputConversion: return "input conversion error";
        case ErrorAlreadyAllocated: return "allocatable array is already allocated";
        // Catches every number without a case, so 31, for example, still gives a non-empty text.
        default: return "unknown error";
    }
}

}  // namespace platform
