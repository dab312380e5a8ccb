#include "shell/math_error_hook.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"

namespace shell {

namespace {

// The second line of the message for an error kind; empty for a kind
// outside 1 to 6.
std::string_view kind_line(std::int32_t error_kind) {
    switch (error_kind) {
    case platform::math::DomainError: return "Erro:  Domínio do argumento";
    case platform::math::Singularity: return "Erro:  Singularidade no argumento";
    case platform::math::Overflow: return "Erro:  Overflow";
    case platform::math::Underflow: return "Erro:  Underflow";
    case platform::math::TotalLossOfPrecision:
    case platform::math::PartialLossOfPrecision: return "Erro:  Perda de precisão";
    default: return {};
    }
}

std::string math_error_message(std::string_view name, std::int16_t name_length, std::int32_t error_kind) {
    const std::string_view line = kind_line(error_kind);
    if (line.empty()) return "Aconteceu um erro!";
    // A length beyond the text that the library handed over counts only
    // the characters that are there.
    const auto counted = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(name_length, 0)),
                                               name.size());
    return platform::cp1252("Aconteceu um erro!  Função - ") + std::string(name.substr(0, counted)) + " - \n" +
           std::string(7, ' ') + platform::cp1252(line);
}

}  // namespace

void math_error_hook(std::string_view name, std::int16_t& name_length, platform::math::MathErrorRecord& record,
                     std::int16_t& return_code) {
    platform::messageboxqq(math_error_message(name, name_length, record.error_kind), platform::cp1252("Atenção"),
                           platform::MessageBoxExclamationOk);
    return_code = 1;
    platform::exit_program(0);
}

}  // namespace shell
