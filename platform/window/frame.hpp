#pragma once

// The frame window, the program's child window and its drawing surface,
// message boxes and the exit mode.

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// The window-configuration record of the program's child window. -1 in a
// field asks the platform to choose; SETWINDOWCONFIG writes the values it
// used back into the record.
struct WindowConfig {
    std::int16_t width = 0;         // drawing surface, pixels
    std::int16_t height = 0;
    std::int16_t text_columns = 0;  // character output
    std::int16_t text_rows = 0;
    std::int16_t colours = 0;
    std::int32_t font_size = 0;
    std::array<char, 80> title{};   // caption, ended by a character code 0
    // The platform's own fields, which the system never sets.
    std::int16_t bits_per_pixel = 0;
    std::int16_t video_pages = 0;
    std::int16_t mode = 0;
    std::int16_t adapter = 0;
    std::int16_t monitor = 0;
    std::int16_t memory = 0;
    std::int16_t environment = 0;
};

// SETWINDOWCONFIG: true when every value was applied unchanged.
bool setwindowconfig(WindowConfig& config);

// Frame size record of GETWSIZEQQ and SETWSIZEQQ.
struct QwInfo {
    std::int16_t type = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t height = 0;
    std::int16_t width = 0;
};

inline constexpr int FrameWindow = -1;  // the frame window's unit
inline constexpr int SizeMax = 3;       // GETWSIZEQQ: largest size
inline constexpr int SizeCurrent = 4;   // GETWSIZEQQ: current size
inline constexpr int WindowMaximise = 2;  // SETWSIZEQQ type: maximise
inline constexpr int WindowPlace = 4;     // SETWSIZEQQ type: place and size

// Both answer 0 on success.
int getwsizeqq(int unit, int request, QwInfo& info);
int setwsizeqq(int unit, const QwInfo& info);

// SETEXITQQ: 2 closes the frame without asking when the program ends.
int setexitqq(int mode);

// MESSAGEBOXQQ: a task-modal box owned by the frame. Message and caption are
// Windows-1252 and end at a character code 0 if one is present. 48 is the
// exclamation icon with an OK button. Answers the button pressed.
inline constexpr int MessageBoxExclamationOk = 48;
int messageboxqq(std::string_view message, std::string_view caption, int type);

// One line of character output in the program's child window (the
// standard output of the program). Windows-1252.
void write_standard_output(std::string_view line);

}  // namespace platform
