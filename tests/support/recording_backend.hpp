#pragma once

// The window backend of the tests: records every window-related call in
// order, draws on the platform's drawing surface (the one the Qt layer
// draws on, so lines, rectangles, ellipses, clears and the scroll of
// standard output give the same pixels) of the configured size, never
// sleeps, and answers message boxes and dialogs from a script that the test
// gives (dialog_script.hpp); its menus are a RecordedMenuBar.
//
// Choices of this backend (what a window system would decide):
// - SETWINDOWCONFIG: a field of -1 (or any value below 1) takes the default
//   of Options (800 x 600, 100 columns, 37 rows, 256 colours, font size
//   0x00080010); the values used are written back; the answer is true when no
//   field had to be chosen. A size change makes a new image filled with the
//   background colour, with the position at the origin.
// - The image starts at the default size, black.
// - Texts are measured in the character cell of the window config's font
//   size (width in the high 16 bits, height in the low; by default 8 x 16),
//   whatever the font: the backend has no glyphs to measure, and a fixed cell
//   keeps every advance known to the test.
// - OUTGTEXT records the text, its position, colour, rotation and the font in
//   use; it paints no glyphs and moves the position past the text as if every
//   character were one cell wide; GETGTEXTEXTENT answers that width and is
//   not recorded (it changes nothing).
// - Standard output records the line it goes on, in lines of the cell's
//   height: when they are full the surface scrolls and it goes on the last
//   one; CLEARSCREEN starts it at the top again. Its band is filled with the
//   background; the backend paints no glyphs.
// - SETFONT answers the 1-based place of the face among the installed faces
//   (compared without regard to letter case), -1 for any other face.
// - SLEEPQQ records the wait and returns at once; an optional routine runs on
//   every sleep (to choose menu items or stop a polling loop from a test).

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/backend.hpp"
#include "platform/window/drawing_surface.hpp"
#include "tests/support/dialog_script.hpp"
#include "tests/support/recorded_menu_bar.hpp"

namespace test_support {

// One call as the system made it. op is the platform operation's name in the
// system's spelling ("moveto", "setfont", "modifymenustringqq", "dlgmodal",
// "sleepqq", "program_exiting", ...).
struct RecordedCall {
    std::string op = {};
    std::vector<long> numbers = {};  // the integer arguments, in order (see record_* below)
    std::string text = {};      // the text argument: message, menu text, font spec, drawn text, dialog caption
    std::string detail = {};    // message box caption; outgtext: the font spec in use
    platform::RgbColor colour = 0;  // drawing calls: the colour they paint with

    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

// How gtest shows a call in a failure message: op(numbers) "text" [detail]
// #colour (the colour when not black).
void PrintTo(const RecordedCall& call, std::ostream* out);
// Numbers by op:
//   setwindowconfig    width, height, text_columns, text_rows, colours, font_size as passed; text = title
//   getwsizeqq         request            setwsizeqq  type, x, y, height, width
//   setexitqq          mode               messageboxqq type; text = message, detail = caption
//   write_standard_output  line (0 the top); text = line
//   appendmenuqq       menu, flags; text  deletemenuqq menu, item
//   modifymenuflagsqq  menu, item, flags  modifymenustringqq menu, item; text
//   clickmenuqq        the PredefinedCommand as a number
//   setcolor index     setcolorrgb rgb    setbkcolorrgb rgb    remappalettergb index, rgb
//   settextcolor index clearscreen area (colour = background)
//   moveto x, y        lineto x, y (from the previous position; colour)
//   rectangle, ellipse control, x1, y1, x2, y2 (colour)
//   initializefonts    -                  setfont text = spec; numbers = the answer
//   setgtextrotation tenths               outgtext x, y, rotation; text, detail = font, colour
//   dlgmodal           resource id, closing id; text = caption
//   sleepqq            milliseconds       program_exiting status

class RecordingBackend : public platform::Backend {
public:
    struct Options {
        int default_width = 800;
        int default_height = 600;
        int default_text_columns = 100;
        int default_text_rows = 37;
        int default_colours = 256;
        std::int32_t default_font_size = 0x00080010;
        platform::QwInfo frame_largest = {0, 0, 0, 1024, 1280};
        platform::QwInfo frame_current = {0, 0, 0, 600, 800};
        std::vector<std::string> installed_faces = {"Arial", "Times New Roman", "Courier New"};
    };

    RecordingBackend();
    explicit RecordingBackend(Options options);

    // Scripts.
    void answer_message_box(int button);
    void answer_dialog(DialogAnswer answer);
    void set_default_dialog_answer(std::optional<DialogAnswer> answer);
    void on_sleep(std::function<void(std::uint32_t)> routine);
    std::size_t unused_dialog_answers() const;

    // The record.
    std::vector<RecordedCall> calls() const;
    std::vector<RecordedCall> calls_of(std::string_view op) const;
    std::size_t count(std::string_view op) const;
    // Forgets the calls and the shown dialogs; the state stays.
    void clear_calls();
    std::vector<ShownDialog> shown_dialogs() const;

    // The state.
    platform::RgbColor pixel(int x, int y) const;
    std::size_t count_pixels(platform::RgbColor colour) const;
    int image_width() const;
    int image_height() const;
    platform::XYCoord position() const;
    platform::RgbColor colour() const;
    platform::RgbColor background() const;
    platform::RgbColor palette_entry(int index) const;
    std::int16_t text_colour() const;
    std::int32_t text_rotation() const;
    std::string current_font() const;
    platform::WindowConfig window_config() const;
    platform::QwInfo frame_size() const;
    std::vector<MenuModel> menus() const;
    bool paused() const;
    std::uint64_t total_sleep_ms() const;
    std::optional<int> exit_status() const;

    // The user chooses an item (1-based positions): its routine is called
    // with the item's check state, or its predefined command performed.
    void choose_menu_item(int menu, int item);

    // platform::Backend.
    bool set_window_config(platform::WindowConfig& config) override;
    int get_frame_size(int request, platform::QwInfo& info) override;
    int set_frame_size(const platform::QwInfo& info) override;
    int set_exit_mode(int mode) override;
    int message_box(std::string_view message, std::string_view caption, int type) override;
    void write_standard_output(std::string_view line) override;
    bool append_menu(int menu, int flags, std::string_view text, const platform::MenuAction& action) override;
    bool delete_menu(int menu, int item) override;
    bool modify_menu_flags(int menu, int item, int flags) override;
    bool modify_menu_string(int menu, int item, std::string_view text) override;
    int click_menu(platform::PredefinedCommand command) override;
    std::int16_t set_color(std::int16_t index) override;
    platform::RgbColor set_color_rgb(platform::RgbColor colour) override;
    platform::RgbColor set_background_rgb(platform::RgbColor colour) override;
    platform::RgbColor remap_palette(std::int32_t index, platform::RgbColor colour) override;
    std::int16_t set_text_color(std::int16_t index) override;
    void clear_screen(std::int32_t area) override;
    platform::XYCoord move_to(std::int16_t x, std::int16_t y) override;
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
    int run_modal_dialog(platform::Dialog& dialog) override;
    void sleep(std::uint32_t milliseconds) override;
    void program_exiting(int status) override;

private:
    void record(RecordedCall call);
    // The character cell's width and height, in pixels.
    int cell_width() const;
    int cell_height() const;
    // The one measure of texts: one cell per byte, one byte being one
    // character of the program's code page.
    int text_extent_of(std::string_view text) const;

    mutable std::recursive_mutex lock_;
    Options options_;
    std::vector<RecordedCall> calls_;
    DialogScript script_;
    std::function<void(std::uint32_t)> sleep_routine_;

    platform::DrawingSurface surface_;
    platform::WindowConfig window_config_;
    platform::QwInfo frame_current_;
    std::string font_;
    RecordedMenuBar menu_bar_;
    std::uint64_t total_sleep_ms_ = 0;
    std::optional<int> exit_status_;
};

// A recording backend installed for the lifetime of the object:
//     test_support::InstalledRecordingBackend backend;
class InstalledRecordingBackend : public RecordingBackend {
public:
    InstalledRecordingBackend();
    explicit InstalledRecordingBackend(Options options);
    ~InstalledRecordingBackend() override;
    InstalledRecordingBackend(const InstalledRecordingBackend&) = delete;
    InstalledRecordingBackend& operator=(const InstalledRecordingBackend&) = delete;
};

// A test with a recording backend installed, named backend.
class RecordingBackendTest : public ::testing::Test {
protected:
    InstalledRecordingBackend backend;
};

}  // namespace test_support
