// Runs build_curve_and_bands() in the current directory as the graph window
// calls it, without arguments, under the locale of the environment as the
// program's window layer sets it. The program's end becomes the exit status
// (0 when the builder returns, 2 when the environment's locale is not
// installed); every message box it would have shown is printed on standard
// error, as UTF-8.

#include <charconv>
#include <clocale>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "curves/curve_builder.hpp"
#include "platform/math/math_functions.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

class StandardErrorBackend : public test_support::RecordingBackend {
public:
    int message_box(std::string_view message, std::string_view caption, int type) override {
        const auto shown = [](std::string_view text) {
            return platform::windows1252_to_utf8(text.substr(0, text.find('\0')));
        };
        std::cerr << shown(caption) << ": " << shown(message) << '\n';
        return RecordingBackend::message_box(message, caption, type);
    }
};

// Reports a math error in a box and ends the program, as the program does.
void math_error_hook(std::string_view name, std::int16_t& name_length, platform::math::MathErrorRecord& record,
                     std::int16_t& return_code) {
    std::array<char, 12> kind{};
    const auto end = std::to_chars(kind.data(), kind.data() + kind.size(), record.error_kind).ptr;
    std::string message = "math error ";
    message.append(kind.data(), end);
    message += " in ";
    message += name.substr(0, name_length < 0 ? 0 : static_cast<std::size_t>(name_length));
    platform::messageboxqq(message, "Attention", platform::MessageBoxExclamationOk);
    return_code = 1;
    platform::exit_program(0);
}

}  // namespace

int main() {
    constexpr int LocaleMissing = 2;
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::cerr << "the environment's locale is not installed\n";
        return LocaleMissing;
    }
    StandardErrorBackend backend;
    platform::install_backend(&backend);
    platform::math::install_math_error_hook(math_error_hook);
    try {
        curves::build_curve_and_bands();
    } catch (const platform::ProgramExit& exit) {
        std::cerr << "program ended with status " << exit.status << '\n';
        return exit.status;
    }
    return 0;
}
