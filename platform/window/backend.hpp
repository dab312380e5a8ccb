#pragma once

// The one interface behind every window-related platform operation. The
// program installs the Qt backend; tests install the recording backend.
// Methods may be called from the program thread and from the window thread;
// a backend serialises them as its window system needs.

#include <cstdint>
#include <string_view>

#include "platform/window/colours.hpp"
#include "platform/window/dialogs.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Frame and child window.
    virtual bool set_window_config(WindowConfig& config) = 0;
    virtual int get_frame_size(int request, QwInfo& info) = 0;
    virtual int set_frame_size(const QwInfo& info) = 0;
    virtual int set_exit_mode(int mode) = 0;
    virtual int message_box(std::string_view message, std::string_view caption, int type) = 0;
    virtual void write_standard_output(std::string_view line) = 0;

    // Menus.
    virtual bool append_menu(int menu, int flags, std::string_view text, const MenuAction& action) = 0;
    virtual bool delete_menu(int menu, int item) = 0;
    virtual bool modify_menu_flags(int menu, int item, int flags) = 0;
    virtual bool modify_menu_string(int menu, int item, std::string_view text) = 0;
    virtual int click_menu(PredefinedCommand command) = 0;

    // Graphics.
    virtual std::int16_t set_color(std::int16_t index) = 0;
    virtual RgbColor set_color_rgb(RgbColor colour) = 0;
    virtual RgbColor set_background_rgb(RgbColor colour) = 0;
    virtual RgbColor remap_palette(std::int32_t index, RgbColor colour) = 0;
    virtual std::int16_t set_text_color(std::int16_t index) = 0;
    virtual void clear_screen(std::int32_t area) = 0;
    virtual XYCoord move_to(std::int16_t x, std::int16_t y) = 0;
    virtual std::int16_t line_to(std::int16_t x, std::int16_t y) = 0;
    virtual std::int16_t rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                   std::int16_t y2) = 0;
    virtual std::int16_t ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                 std::int16_t y2) = 0;
    virtual std::int16_t initialize_fonts() = 0;
    virtual std::int16_t set_font(std::string_view spec) = 0;
    virtual void set_text_rotation(std::int32_t tenths_of_degree) = 0;
    virtual void out_text(std::string_view text) = 0;
    // The advance of OUTGTEXT for the text in the current font, in pixels:
    // the one measure of both.
    virtual int text_extent(std::string_view text) = 0;

    // Dialogs: shows the dialog modally with the record's states, writes the
    // user's texts and check states back, answers the closing control's id.
    virtual int run_modal_dialog(Dialog& dialog) = 0;

    // Process.
    virtual void sleep(std::uint32_t milliseconds) = 0;
    // Called by exit_program after the files are closed, before the thread
    // unwinds.
    virtual void program_exiting(int status) = 0;
};

// Installs the backend that the operations forward to; nullptr removes it.
void install_backend(Backend* backend);
// The installed backend. Calling a window operation without one is a
// programming error: std::logic_error.
Backend& backend();

}  // namespace platform
