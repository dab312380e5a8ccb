/*
 * Stands in for the window system in tests: platform calls are noted as RecordedCall entries and
 * answered from options, scripts and an in-memory surface. A typical operation takes the lock,
 * records its arguments, then hands the work to the surface, the menu bar or the dialog script.
 * Tests prepare answers beforehand and afterwards read calls, pixels and state through accessors
 * that take the same lock. The helpers record, cell_width, cell_height and text_extent_of take no
 * lock themselves. Routines given by the program or the test are called after the lock is
 * released.
 */
#include "tests/support/recording_backend.hpp"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

namespace test_support {

using platform::MenuAction;
using platform::PredefinedCommand;
using platform::RgbColor;

namespace {

bool same_face(std::string_view left, std::string_view right) {
    // Compares without regard to case. The lambda takes unsigned char because tolower is undefined
    // for negative values other than EOF.
    return std::ranges::equal(left, right, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

// The face of a font spec such as "t'Arial'h18w10i"; empty when it has none.
std::string_view face_of(std::string_view spec) {
    // In "t'Arial'h18w10i" the opening mark is at 0 and the closing quote at 7, so 7 - 0 - 2 = 5
    // characters from position 2 give "Arial". A name without its closing quote counts as none.
    const auto start = spec.find("t'");
    if (start == std::string_view::npos) return {};
    const auto end = spec.find('\'', start + 2);
    if (end == std::string_view::npos) return {};
    return spec.substr(start + 2, end - start - 2);
}

std::string title_of(const platform::WindowConfig& config) {
    const std::string_view title(config.title.data(), config.title.size());
    // The title is a fixed-size field: the text ends at the first NUL, or fills the field when
    // there is none.
    return std::string(title.substr(0, title.find('\0')));
}

// A field of -1 (or any value below 1) takes the backend's choice.
template <typename Field>
bool choose(Field& field, long chosen) {
    // True means that the backend filled the field in; set_window_config uses this to tell whether
    // the request was met as given.
    if (field >= 1) return false;
    field = static_cast<Field>(chosen);
    return true;
}

}  // namespace

// Lets gtest show a call readably in failures: a lineto with numbers 3 and 4 and colour 0xFF
// prints as lineto(3, 4) #ff. Empty parts are left out, and so is colour 0, which means that black
// is not shown.
void PrintTo(const RecordedCall& call, std::ostream* out) {
    *out << call.op << '(';
    for (std::size_t index = 0; index < call.numbers.size(); ++index) *out << (index == 0 ? "" : ", ") << call.numbers[index];
    *out << ')';
    if (!call.text.empty()) *out << " \"" << call.text << '"';
    if (!call.detail.empty()) *out << " [" << call.detail << ']';
    // Back to decimal, because hex would stick to the stream and change the numbers printed after
    // it.
    if (call.colour != 0) *out << " #" << std::hex << call.colour << std::dec;
}

RecordingBackend::RecordingBackend() : RecordingBackend(Options{}) {}

// The initialisers read options_ and not the parameter, whose contents have been moved away.
// Surface and window configuration start with the same default size, so the two agree before any
// set_window_config.
RecordingBackend::RecordingBackend(Options options)
    : options_(std::move(options)),
      surface_(options_.default_width, options_.default_height),
      frame_current_(options_.frame_current) {
    window_config_.width = static_cast<std::int16_t>(options_.default_width);
    window_config_.height = static_cast<std::int16_t>(options_.default_height);
    window_config_.font_size = options_.default_font_size;
}

void RecordingBackend::record(RecordedCall call) { calls_.push_back(std::move(call)); }

// The font size packs the cell width into the upper 16 bits and the height into the lower 16:
// 0x0008000C is 8 wide and 12 high. The minimum of 1 keeps text advancing even when a half is 0.
int RecordingBackend::cell_width() const { return std::max(1, window_config_.font_size >> 16); }

int RecordingBackend::cell_height() const { return std::max(1, window_config_.font_size & 0xFFFF); }

// Scripts.

void RecordingBackend::answer_message_box(int button) {
    std::lock_guard guard(lock_);
    script_.answer_message_box(button);
}

void RecordingBackend::answer_dialog(DialogAnswer answer) {
    std::lock_guard guard(lock_);
    script_.answer_dialog(std::move(answer));
}

void RecordingBackend::set_default_dialog_answer(std::optional<DialogAnswer> answer) {
    std::lock_guard guard(lock_);
    script_.set_default_dialog_answer(std::move(answer));
}

void RecordingBackend::on_sleep(std::function<void(std::uint32_t)> routine) {
    std::lock_guard guard(lock_);
    sleep_routine_ = std::move(routine);
}

std::size_t RecordingBackend::unused_dialog_answers() const {
    std::lock_guard guard(lock_);
    return script_.unused_dialog_answers();
}

// The record.

std::vector<RecordedCall> RecordingBackend::calls() const {
    std::lock_guard guard(lock_);
    // Answers a copy, made under the lock, so the caller can walk it while further calls are
    // recorded.
    return calls_;
}

std::vector<RecordedCall> RecordingBackend::calls_of(std::string_view op) const {
    std::lock_guard guard(lock_);
    std::vector<RecordedCall> selected;
    std::ranges::copy_if(calls_, std::back_inserter(selected), [op](const RecordedCall& call) { return call.op == op; });
    return selected;
}

std::size_t RecordingBackend::count(std::string_view op) const {
    std::lock_guard guard(lock_);
    return static_cast<std::size_t>(std::ranges::count(calls_, op, &RecordedCall::op));
}

void RecordingBackend::clear_calls() {
    std::lock_guard guard(lock_);
    calls_.clear();
    // Shown dialogs belong to the record and go with it. Scripted answers, the sleep total, the
    // exit status and the drawing stay.
    script_.forget_shown_dialogs();
}

std::vector<ShownDialog> RecordingBackend::shown_dialogs() const {
    std::lock_guard guard(lock_);
    return script_.shown_dialogs();
}

// The state.

RgbColor RecordingBackend::pixel(int x, int y) const {
    std::lock_guard guard(lock_);
    return surface_.pixel(x, y);
}

std::size_t RecordingBackend::count_pixels(RgbColor colour) const {
    std::lock_guard guard(lock_);
    // The surface's pixels carry 0xFF in the top byte while callers pass plain 0xRRGGBB, so
    // 0x0000FF is counted as 0xFF0000FF.
    const std::uint32_t opaque = 0xFF000000u | colour;
    const std::uint32_t* pixels = surface_.pixels();
    // Widened before the multiplication, so that the product is not computed in int.
    const auto area = static_cast<std::ptrdiff_t>(surface_.width()) * surface_.height();
    return static_cast<std::size_t>(std::count(pixels, pixels + area, opaque));
}

int RecordingBackend::image_width() const {
    std::lock_guard guard(lock_);
    return surface_.width();
}

int RecordingBackend::image_height() const {
    std::lock_guard guard(lock_);
    return surface_.height();
}

platform::XYCoord RecordingBackend::position() const {
    std::lock_guard guard(lock_);
    return surface_.state().position();
}

RgbColor RecordingBackend::colour() const {
    std::lock_guard guard(lock_);
    return surface_.state().colour();
}

RgbColor RecordingBackend::background() const {
    std::lock_guard guard(lock_);
    return surface_.state().background();
}

RgbColor RecordingBackend::palette_entry(int index) const {
    std::lock_guard guard(lock_);
    return surface_.state().palette().at(static_cast<std::size_t>(index));
}

std::int16_t RecordingBackend::text_colour() const {
    std::lock_guard guard(lock_);
    return surface_.state().text_colour_index();
}

std::int32_t RecordingBackend::text_rotation() const {
    std::lock_guard guard(lock_);
    return surface_.state().text_rotation();
}

std::string RecordingBackend::current_font() const {
    std::lock_guard guard(lock_);
    return font_;
}

platform::WindowConfig RecordingBackend::window_config() const {
    std::lock_guard guard(lock_);
    return window_config_;
}

platform::QwInfo RecordingBackend::frame_size() const {
    std::lock_guard guard(lock_);
    return frame_current_;
}

std::vector<MenuModel> RecordingBackend::menus() const {
    std::lock_guard guard(lock_);
    return menu_bar_.menus();
}

bool RecordingBackend::paused() const {
    std::lock_guard guard(lock_);
    return menu_bar_.paused();
}

std::uint64_t RecordingBackend::total_sleep_ms() const {
    std::lock_guard guard(lock_);
    return total_sleep_ms_;
}

std::optional<int> RecordingBackend::exit_status() const {
    std::lock_guard guard(lock_);
    return exit_status_;
}

// Acts as the user choosing an item. Nothing is recorded for the choice itself, only for the
// platform calls that its routine makes. Predefined commands other than State have no effect here.
void RecordingBackend::choose_menu_item(int menu, int item) {
    std::optional<MenuItemModel> entry;
    {
        std::lock_guard guard(lock_);
        // A copy of the item, since the routine may change or delete the menu entry while it runs.
        entry = menu_bar_.item(menu, item);
    }
    if (!entry) {
        ADD_FAILURE() << "no menu item " << menu << ", " << item;
        return;
    }
    // The routine runs without the lock: it calls the platform in its turn.
    if (entry->action.callback != nullptr) {
        // The routine gets the check state as 1 or 0 in a local variable; the entry's own flags
        // change only through the menu calls.
        std::int32_t checked = (entry->flags & platform::MenuChecked) != 0 ? 1 : 0;
        entry->action.callback(checked);
    } else if (entry->action.command == PredefinedCommand::State) {
        std::lock_guard guard(lock_);
        menu_bar_.toggle_pause();
    }
}

// Frame and child window.

bool RecordingBackend::set_window_config(platform::WindowConfig& config) {
    std::lock_guard guard(lock_);
    // Recorded before the fields are filled in, so the record shows what the program asked for,
    // with its -1 values.
    record({"setwindowconfig",
            {config.width, config.height, config.text_columns, config.text_rows, config.colours, config.font_size},
            title_of(config)});
    bool chosen = choose(config.width, options_.default_width);
    // choose stands on the left of || so that it runs for each field; the other way round, the
    // first filled field would stop the rest from being filled.
    chosen = choose(config.height, options_.default_height) || chosen;
    chosen = choose(config.text_columns, options_.default_text_columns) || chosen;
    chosen = choose(config.text_rows, options_.default_text_rows) || chosen;
    chosen = choose(config.colours, options_.default_colours) || chosen;
    chosen = choose(config.font_size, options_.default_font_size) || chosen;
    // Stores the completed configuration, which from now on also sets the cell size used for text.
    window_config_ = config;
    // The surface is renewed only for a new size, so a call that changes just the title or font
    // keeps the drawing.
    if (config.width != surface_.width() || config.height != surface_.height()) {
        surface_.renew(config.width, config.height);
    }
    // False when at least one field was filled in: width 640 with height -1 puts the default
    // height into the caller's config and answers false.
    return !chosen;
}

int RecordingBackend::get_frame_size(int request, platform::QwInfo& info) {
    std::lock_guard guard(lock_);
    record({"getwsizeqq", {request}});
    if (request == platform::SizeMax) {
        info = options_.frame_largest;
    } else if (request == platform::SizeCurrent) {
        info = frame_current_;
    } else {
        // An unknown request leaves info untouched.
        return -1;
    }
    return 0;
}

int RecordingBackend::set_frame_size(const platform::QwInfo& info) {
    std::lock_guard guard(lock_);
    // The numbers follow the order type, x, y, height, width, with height before width; tests that
    // compare them must do the same.
    record({"setwsizeqq", {info.type, info.x, info.y, info.height, info.width}});
    if (info.type == platform::WindowMaximise) {
        frame_current_ = options_.frame_largest;
    } else if (info.type == platform::WindowPlace) {
        frame_current_ = info;
    } else {
        return -1;
    }
    // The largest frame comes from the options with a type of its own, so the requested type is
    // written over it; a later query of the current size then reports a maximised frame.
    frame_current_.type = info.type;
    return 0;
}

int RecordingBackend::set_exit_mode(int mode) {
    std::lock_guard guard(lock_);
    record({"setexitqq", {mode}});
    return 0;
}

int RecordingBackend::message_box(std::string_view message, std::string_view caption, int type) {
    std::lock_guard guard(lock_);
    record({"messageboxqq", {type}, std::string(message), std::string(caption)});
    // The answer comes from the script whatever buttons the type offers; the type is only
    // recorded.
    return script_.next_message_box_answer();
}

void RecordingBackend::write_standard_output(std::string_view line) {
    std::lock_guard guard(lock_);
    // Taken before recording because the record carries the line that the surface assigned. The
    // text itself goes only into the record.
    const auto band = surface_.next_output_band(cell_height());
    record({"write_standard_output", {band.line}, std::string(line)});
}

// Menus.

bool RecordingBackend::append_menu(int menu, int flags, std::string_view text, const MenuAction& action) {
    std::lock_guard guard(lock_);
    // Recorded before the position is checked, so a refused menu call appears in the record as
    // well. The other menu operations do the same.
    record({"appendmenuqq", {menu, flags}, std::string(text)});
    return menu_bar_.append(menu, flags, text, action);
}

bool RecordingBackend::delete_menu(int menu, int item) {
    std::lock_guard guard(lock_);
    record({"deletemenuqq", {menu, item}});
    return menu_bar_.remove(menu, item);
}

bool RecordingBackend::modify_menu_flags(int menu, int item, int flags) {
    std::lock_guard guard(lock_);
    record({"modifymenuflagsqq", {menu, item, flags}});
    return menu_bar_.modify_flags(menu, item, flags);
}

bool RecordingBackend::modify_menu_string(int menu, int item, std::string_view text) {
    std::lock_guard guard(lock_);
    record({"modifymenustringqq", {menu, item}, std::string(text)});
    return menu_bar_.modify_string(menu, item, text);
}

int RecordingBackend::click_menu(PredefinedCommand command) {
    std::lock_guard guard(lock_);
    record({"clickmenuqq", {static_cast<long>(command)}});
    // Only State changes anything; for other commands the click is recorded and answered with 1.
    if (command == PredefinedCommand::State) menu_bar_.toggle_pause();
    return 1;
}

// Graphics.

std::int16_t RecordingBackend::set_color(std::int16_t index) {
    std::lock_guard guard(lock_);
    record({"setcolor", {index}});
    return surface_.set_color(index);
}

RgbColor RecordingBackend::set_color_rgb(RgbColor colour) {
    std::lock_guard guard(lock_);
    record({"setcolorrgb", {static_cast<long>(colour)}});
    return surface_.set_color_rgb(colour);
}

RgbColor RecordingBackend::set_background_rgb(RgbColor colour) {
    std::lock_guard guard(lock_);
    record({"setbkcolorrgb", {static_cast<long>(colour)}});
    return surface_.set_background_rgb(colour);
}

RgbColor RecordingBackend::remap_palette(std::int32_t index, RgbColor colour) {
    std::lock_guard guard(lock_);
    record({"remappalettergb", {index, static_cast<long>(colour)}});
    return surface_.remap_palette(index, colour);
}

std::int16_t RecordingBackend::set_text_color(std::int16_t index) {
    std::lock_guard guard(lock_);
    record({"settextcolor", {index}});
    return surface_.set_text_color(index);
}

void RecordingBackend::clear_screen(std::int32_t area) {
    std::lock_guard guard(lock_);
    // The colour noted is the background, since that is what the screen is cleared to. The area is
    // recorded but not passed on to the surface.
    record({"clearscreen", {area}, {}, {}, surface_.state().background()});
    surface_.clear();
}

platform::XYCoord RecordingBackend::move_to(std::int16_t x, std::int16_t y) {
    std::lock_guard guard(lock_);
    record({"moveto", {x, y}});
    return surface_.move_to({x, y});
}

std::int16_t RecordingBackend::line_to(std::int16_t x, std::int16_t y) {
    std::lock_guard guard(lock_);
    // Keeps the current colour with the call, so a test can check the colour of a line without
    // tracing earlier colour calls. Rectangle and ellipse do the same.
    record({"lineto", {x, y}, {}, {}, surface_.state().colour()});
    return surface_.line_to({x, y});
}

std::int16_t RecordingBackend::rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                         std::int16_t y2) {
    std::lock_guard guard(lock_);
    record({"rectangle", {control, x1, y1, x2, y2}, {}, {}, surface_.state().colour()});
    return surface_.rectangle(control, x1, y1, x2, y2);
}

std::int16_t RecordingBackend::ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                       std::int16_t y2) {
    std::lock_guard guard(lock_);
    record({"ellipse", {control, x1, y1, x2, y2}, {}, {}, surface_.state().colour()});
    return surface_.ellipse(control, x1, y1, x2, y2);
}

std::int16_t RecordingBackend::initialize_fonts() {
    std::lock_guard guard(lock_);
    record({"initializefonts"});
    return static_cast<std::int16_t>(options_.installed_faces.size());
}

std::int16_t RecordingBackend::set_font(std::string_view spec) {
    std::lock_guard guard(lock_);
    const std::string_view face = face_of(spec);
    const auto& faces = options_.installed_faces;
    const auto found = std::ranges::find_if(faces, [face](const std::string& installed) {
        // A spec without a face never matches, not even an installed face with an empty name.
        return !face.empty() && same_face(installed, face);
    });
    // The answer is the 1-based position among the installed faces, or -1: with Arial and Courier
    // installed, "t'courier'" gives 2.
    const auto answer = found == faces.end() ? std::int16_t{-1} : static_cast<std::int16_t>(found - faces.begin() + 1);
    record({"setfont", {answer}, std::string(spec)});
    // A failed request leaves the earlier font in force, and out_text goes on recording that one.
    if (answer != -1) font_ = spec;
    return answer;
}

void RecordingBackend::set_text_rotation(std::int32_t tenths_of_degree) {
    std::lock_guard guard(lock_);
    record({"setgtextrotation", {tenths_of_degree}});
    surface_.set_text_rotation(tenths_of_degree);
}

void RecordingBackend::out_text(std::string_view text) {
    std::lock_guard guard(lock_);
    const platform::DrawingState& state = surface_.state();
    // Copied before the advance below, so the record holds where the text starts.
    const platform::XYCoord at = state.position();
    record({"outgtext", {at.x, at.y, state.text_rotation()}, std::string(text), font_, state.colour()});
    // Moves the position by the text's width, so that consecutive texts follow each other: with
    // 8-wide cells, "abc" advances by 24.
    surface_.advance_past_text(text_extent_of(text));
}

int RecordingBackend::text_extent(std::string_view text) {
    std::lock_guard guard(lock_);
    return text_extent_of(text);
}

// Fixed-width measure: bytes times the cell width of the window's font. The font chosen by
// set_font has no influence. It takes no lock, so out_text can call it while holding one.
int RecordingBackend::text_extent_of(std::string_view text) const { return static_cast<int>(text.size()) * cell_width(); }

// Dialogs.

int RecordingBackend::run_modal_dialog(platform::Dialog& dialog) {
    std::lock_guard guard(lock_);
    // Runs before the call is recorded, because the record includes the closing id.
    const int closing_id = script_.run(dialog);
    record({"dlgmodal", {dialog.dialog_template->resource_id, closing_id}, dialog.dialog_template->caption});
    return closing_id;
}

// Process.

void RecordingBackend::sleep(std::uint32_t milliseconds) {
    // Does not wait; it adds up the time and calls the test's routine instead. The routine is
    // copied under the lock and called outside it, so it may use the backend or replace itself
    // through on_sleep.
    std::function<void(std::uint32_t)> routine;
    {
        std::lock_guard guard(lock_);
        record({"sleepqq", {static_cast<long>(milliseconds)}});
        total_sleep_ms_ += milliseconds;
        routine = sleep_routine_;
    }
    // Without a routine the call is skipped, since calling an empty std::function throws.
    if (routine) routine(milliseconds);
}

void RecordingBackend::program_exiting(int status) {
    std::lock_guard guard(lock_);
    record({"program_exiting", {status}});
    // Only notes the status; nothing ends here. Until this call exit_status() answers an empty
    // optional.
    exit_status_ = status;
}

// The base class is complete before this body runs, so the platform receives a backend that is
// ready for calls.
InstalledRecordingBackend::InstalledRecordingBackend() { platform::install_backend(this); }

InstalledRecordingBackend::InstalledRecordingBackend(Options options) : RecordingBackend(std::move(options)) {
    platform::install_backend(this);
}

// Runs before the base class is destroyed, so the platform lets go of the backend while it is
// still whole. It installs nullptr and does not bring back a backend that was installed earlier.
InstalledRecordingBackend::~InstalledRecordingBackend() { platform::install_backend(nullptr); }

}  // namespace test_support
