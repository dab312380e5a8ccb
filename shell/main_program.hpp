#pragma once

// The program's own entry, run once on the program thread after the
// platform has built the frame and the child window, and its polling loop.

#include <cstdint>

namespace shell {

// The wait of each turn of the main loop, milliseconds.
inline constexpr std::uint32_t PollInterval = 100;

// Start-up, the start-up range check, the first drawing, then the main
// loop; never returns (the program ends through exit_program).
[[noreturn]] void main_program();

// Sleeps PollInterval, then serves a redraw request with one pass of the
// graph window; a zoom that lands during that pass is served in the same
// turn. Never returns.
[[noreturn]] void main_loop();

}  // namespace shell
