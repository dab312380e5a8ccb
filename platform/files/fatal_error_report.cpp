#include <charconv>
#include <string>

#include "platform/files/io_status.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"

namespace platform {

// The report of a file statement that keeps no status: the error's number
// and text and the file's name, then the end of the program with status 1.
//   "Erro 29: file not found" / "Arquivo: DADOS.DAD"
void report_fatal_error(int status, std::string_view file_name) {
    constexpr int FatalExitStatus = 1;
    const int error = status == StatusEndOfFile ? ErrorEndOfFileDuringRead : status;
    char number[16];
    const auto written = std::to_chars(number, number + sizeof number, error);
    std::string message = "Erro ";
    message.append(number, written.ptr);
    message += ": ";
    message += error_text(error);
    message += "\nArquivo: ";
    message += file_name;
    messageboxqq(message, "Korvane - Graph 2D", MessageBoxExclamationOk);
    exit_program(FatalExitStatus);
}

}  // namespace platform
