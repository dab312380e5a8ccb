/*
 * Puts the message together in the Windows-1252 code page, shows it in a box and then ends the
 * program.
 */
#include "curves/input_problem.hpp"

#include <array>
#include <charconv>
#include <string>

#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"

namespace curves {

void report_count_problem(std::string_view file_name, std::string_view what, std::int32_t value,
                          std::string_view problem) {
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits and its
    // error code needs no check.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    std::string message = "Arquivo ";
    message += file_name;
    message += ": ";
    message += platform::cp1252(what);
    message += ' ';
    message.append(digits.data(), end);
    message += ' ';
    message += platform::cp1252(problem);
    platform::messageboxqq(message, platform::cp1252("Atenção"), platform::MessageBoxExclamationOk);
    platform::exit_program(0);
}

}  // namespace curves
