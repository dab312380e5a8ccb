#include "platform/window/frame.hpp"

#include "platform/window/backend.hpp"

namespace platform {

namespace {

// A text handed over with a closing character code 0 ends there.
std::string_view up_to_terminator(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

bool setwindowconfig(WindowConfig& config) { return backend().set_window_config(config); }

// The system has one frame window, so the unit only names it.
int getwsizeqq(int /*unit*/, int request, QwInfo& info) { return backend().get_frame_size(request, info); }

int setwsizeqq(int /*unit*/, const QwInfo& info) { return backend().set_frame_size(info); }

int setexitqq(int mode) { return backend().set_exit_mode(mode); }

int messageboxqq(std::string_view message, std::string_view caption, int type) {
    return backend().message_box(up_to_terminator(message), up_to_terminator(caption), type);
}

void write_standard_output(std::string_view line) { backend().write_standard_output(line); }

}  // namespace platform
