#pragma once

#include <cstdint>
#include <string_view>

namespace curves {

// Ends the program over a count in an input file that the builder cannot
// hold: a message box (caption "Atenção") "Arquivo <file>: <what> <value>
// <problem>", then exit status 0. what and problem are UTF-8.
//   ("DADOS.DAD", "número de pontos", 600, "fora de 1 a 500.")
//   -> "Arquivo DADOS.DAD: número de pontos 600 fora de 1 a 500."
[[noreturn]] void report_count_problem(std::string_view file_name, std::string_view what, std::int32_t value,
                                       std::string_view problem);

}  // namespace curves
