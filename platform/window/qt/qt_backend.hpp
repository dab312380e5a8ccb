#pragma once

// The Backend of the program: drawing calls from either thread paint the
// canvas at once under its lock; calls that touch widgets run on the window
// thread, handed over from the program thread, which waits for the answer.
// Every call from the program thread first passes the gate, so a paused
// program waits at its next call.

#include "platform/window/backend.hpp"

namespace platform::qt {

class WindowLayer;

class QtBackend final : public Backend {
public:
    explicit QtBackend(WindowLayer& layer);

    bool set_window_config(WindowConfig& config) override;
    int get_frame_size(int request, QwInfo& info) override;
    int set_frame_size(const QwInfo& info) override;
    int set_exit_mode(int mode) override;
    int message_box(std::string_view message, std::string_view caption, int type) override;
    void write_standard_output(std::string_view line) override;

    bool append_menu(int menu, int flags, std::string_view text, const MenuAction& action) override;
    bool delete_menu(int menu, int item) override;
    bool modify_menu_flags(int menu, int item, int flags) override;
    bool modify_menu_string(int menu, int item, std::string_view text) override;
    int click_menu(PredefinedCommand command) override;

    std::int16_t set_color(std::int16_t index) override;
    RgbColor set_color_rgb(RgbColor colour) override;
    RgbColor set_background_rgb(RgbColor colour) override;
    RgbColor remap_palette(std::int32_t index, RgbColor colour) override;
    std::int16_t set_text_color(std::int16_t index) override;
    void clear_screen(std::int32_t area) override;
    XYCoord move_to(std::int16_t x, std::int16_t y) override;
    std::int16_t line_to(std::int16_t x, std::int16_t y) override;
    std::int16_t rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                           std::int16_t y2) override;
    std::int16_t ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                         std::int16_t y2) override;
    std::int16_t initialize_fonts() override;
    std::int16_t set_font(std::string_view spec) override;
    void set_text_rotation(std::int32_t tenths_of_degree) override;
    void out_text(std::string_view text) override;
    int text_extent(std::string_view text) override;

    int run_modal_dialog(Dialog& dialog) override;

    void sleep(std::uint32_t milliseconds) override;
    void program_exiting(int status) override;

private:
    // The gate, for calls from the program thread.
    void enter();
    // enter(), then the call on the window thread.
    template <typename Call>
    auto on_window_thread(Call&& call);

    WindowLayer& layer_;
};

}  // namespace platform::qt
