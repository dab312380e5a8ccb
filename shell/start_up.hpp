#pragma once

// The start-up of the program before its first drawing: the start
// directory and the texts-file path, the canvas, the modes, the exit mode,
// the menu bar, the fonts and the frame layout.

#include <cstddef>

namespace shell {

// The longest start directory whose texts-file path (the directory, the
// separator and "NOMES") fits in the 256 characters of names_file_path.
inline constexpr std::size_t LongestStartDirectory = 250;

// Records the current directory in start_directory and the texts file's
// path in names_file_path, whatever characters the directory's name holds.
// When the directory cannot be had, a line says so and names_file_path is
// blank, so that the texts file is not used in this run rather than looked
// for in another directory. A directory longer than LongestStartDirectory
// leaves names_file_path blank too, rather than a cut path; and one that
// does not fit in start_directory leaves that blank as well.
void record_start_directory();

// The canvas at the platform's choice, cut to 800 x 600 when it chose a
// wider one.
void configure_startup_canvas();

// The frame's restored size 98 % by 89 % of its largest, then maximised.
void layout_frame();

// Steps in order up to the frame layout; the range check, the first
// drawing and the main loop follow in main_program.
void start_up();

}  // namespace shell
