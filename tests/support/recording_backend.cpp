#include "tests/support/recording_backend.hpp"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

namespace test_support {

using platform::MenuAction;
using platform::PredefinedCommand;
using platform::RgbColor;

namespace {

constexpr std::string_view PauseText = "&Pause\tCtrl+S";
constexpr std::string_view ResumeText = "&Resume\tCtrl+Q";

MenuModel menu(std::string text, std::vector<std::pair<std::string, PredefinedCommand>> items) {
    MenuModel model{std::move(text)};
    for (auto& [item_text, command] : items) {
        model.items.push_back(MenuItemModel{std::move(item_text), platform::MenuEnabled, MenuAction(command)});
    }
    return model;
}

bool same_face(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

// The face of a font spec such as "t'Arial'h18w10i"; empty when it has none.
std::string_view face_of(std::string_view spec) {
    const auto start = spec.find("t'");
    if (start == std::string_view::npos) return {};
    const auto end = spec.find('\'', start + 2);
    if (end == std::string_view::npos) return {};
    return spec.substr(start + 2, end - start - 2);
}

std::string title_of(const platform::WindowConfig& config) {
    const std::string_view title(config.title.data(), config.title.size());
    return std::string(title.substr(0, title.find('\0')));
}

// A field of -1 (or any value below 1) takes the backend's choice.
template <typename Field>
bool choose(Field& field, long chosen) {
    if (field >= 1) return false;
    field = static_cast<Field>(chosen);
    return true;
}

}  // namespace

void PrintTo(const RecordedCall& call, std::ostream* out) {
    *out << call.op << '(';
    for (std::size_t index = 0; index < call.numbers.size(); ++index) *out << (index == 0 ? "" : ", ") << call.numbers[index];
    *out << ')';
    if (!call.text.empty()) *out << " \"" << call.text << '"';
    if (!call.detail.empty()) *out << " [" << call.detail << ']';
    if (call.colour != 0) *out << " #" << std::hex << call.colour << std::dec;
}

std::vector<MenuModel> default_menu_bar() {
    return {
        menu("&File", {{"&Print...", PredefinedCommand::Print},
                       {"&Save...", PredefinedCommand::Save},
                       {"E&xit\tCtrl+C", PredefinedCommand::Exit}}),
        menu("&Edit", {{"Select &Text", PredefinedCommand::SelectText},
                       {"Select &Graphics", PredefinedCommand::SelectGraphics},
                       {"Select &All", PredefinedCommand::SelectAll},
                       {"&Copy\tCtrl+INS", PredefinedCommand::Copy},
                       {"&Paste\tShift+INS", PredefinedCommand::Paste}}),
        menu("&View", {{"&Size to Fit", PredefinedCommand::SizeToFit},
                       {"&Full Screen", PredefinedCommand::FullScreen}}),
        menu("&State", {{std::string(PauseText), PredefinedCommand::State}}),
        menu("&Window", {{"&Cascade\tShift+F5", PredefinedCommand::Cascade},
                         {"&Tile\tShift+F4", PredefinedCommand::Tile},
                         {"&Arrange Icons", PredefinedCommand::Arrange}}),
        menu("&Help", {{"&Contents", PredefinedCommand::Help}}),
    };
}

const platform::ControlState& ShownDialog::state(int control_id) const {
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (controls[index].id == control_id) return states[index];
    }
    ADD_FAILURE() << "dialog " << resource_id << " has no control " << control_id;
    static const platform::ControlState none;
    return none;
}

RecordingBackend::RecordingBackend() : RecordingBackend(Options{}) {}

RecordingBackend::RecordingBackend(Options options)
    : options_(std::move(options)),
      image_(std::make_unique<platform::OwnedRaster>(options_.default_width, options_.default_height,
                                                     state_.background())),
      frame_current_(options_.frame_current),
      menus_(default_menu_bar()) {
    window_config_.width = static_cast<std::int16_t>(options_.default_width);
    window_config_.height = static_cast<std::int16_t>(options_.default_height);
    window_config_.font_size = options_.default_font_size;
}

void RecordingBackend::record(RecordedCall call) { calls_.push_back(std::move(call)); }

int RecordingBackend::cell_width() const { return std::max(1, window_config_.font_size >> 16); }

int RecordingBackend::cell_height() const { return std::max(1, window_config_.font_size & 0xFFFF); }

// Scripts.

void RecordingBackend::answer_message_box(int button) {
    std::lock_guard guard(lock_);
    message_box_answers_.push_back(button);
}

void RecordingBackend::answer_dialog(DialogAnswer answer) {
    std::lock_guard guard(lock_);
    dialog_answers_.push_back(std::move(answer));
}

void RecordingBackend::set_default_dialog_answer(std::optional<DialogAnswer> answer) {
    std::lock_guard guard(lock_);
    default_dialog_answer_ = std::move(answer);
}

void RecordingBackend::on_sleep(std::function<void(std::uint32_t)> routine) {
    std::lock_guard guard(lock_);
    sleep_routine_ = std::move(routine);
}

std::size_t RecordingBackend::unused_dialog_answers() const {
    std::lock_guard guard(lock_);
    return dialog_answers_.size();
}

// The record.

std::vector<RecordedCall> RecordingBackend::calls() const {
    std::lock_guard guard(lock_);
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
    shown_dialogs_.clear();
}

std::vector<ShownDialog> RecordingBackend::shown_dialogs() const {
    std::lock_guard guard(lock_);
    return shown_dialogs_;
}

// The state.

RgbColor RecordingBackend::pixel(int x, int y) const {
    std::lock_guard guard(lock_);
    return image_->surface().pixel(x, y);
}

std::size_t RecordingBackend::count_pixels(RgbColor colour) const {
    std::lock_guard guard(lock_);
    const std::uint32_t opaque = 0xFF000000u | colour;
    return static_cast<std::size_t>(std::ranges::count(image_->pixels(), opaque));
}

int RecordingBackend::image_width() const {
    std::lock_guard guard(lock_);
    return image_->surface().width();
}

int RecordingBackend::image_height() const {
    std::lock_guard guard(lock_);
    return image_->surface().height();
}

platform::XYCoord RecordingBackend::position() const {
    std::lock_guard guard(lock_);
    return state_.position();
}

RgbColor RecordingBackend::colour() const {
    std::lock_guard guard(lock_);
    return state_.colour();
}

RgbColor RecordingBackend::background() const {
    std::lock_guard guard(lock_);
    return state_.background();
}

RgbColor RecordingBackend::palette_entry(int index) const {
    std::lock_guard guard(lock_);
    return state_.palette().at(static_cast<std::size_t>(index));
}

std::int16_t RecordingBackend::text_colour() const {
    std::lock_guard guard(lock_);
    return state_.text_colour_index();
}

std::int32_t RecordingBackend::text_rotation() const {
    std::lock_guard guard(lock_);
    return state_.text_rotation();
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
    return menus_;
}

bool RecordingBackend::paused() const {
    std::lock_guard guard(lock_);
    return paused_;
}

std::uint64_t RecordingBackend::total_sleep_ms() const {
    std::lock_guard guard(lock_);
    return total_sleep_ms_;
}

std::optional<int> RecordingBackend::exit_status() const {
    std::lock_guard guard(lock_);
    return exit_status_;
}

void RecordingBackend::choose_menu_item(int menu, int item) {
    std::optional<MenuAction> action;
    std::int32_t checked = 0;
    {
        std::lock_guard guard(lock_);
        MenuModel* chosen = menu_at(menu);
        if (chosen == nullptr || item < 1 || item > static_cast<int>(chosen->items.size())) {
            ADD_FAILURE() << "no menu item " << menu << ", " << item;
            return;
        }
        const MenuItemModel& entry = chosen->items[static_cast<std::size_t>(item - 1)];
        action = entry.action;
        checked = (entry.flags & platform::MenuChecked) != 0 ? 1 : 0;
    }
    // The routine runs without the lock: it calls the platform in its turn.
    if (action->callback != nullptr) {
        action->callback(checked);
    } else if (action->command == PredefinedCommand::State) {
        std::lock_guard guard(lock_);
        toggle_pause();
    }
}

// Frame and child window.

bool RecordingBackend::set_window_config(platform::WindowConfig& config) {
    std::lock_guard guard(lock_);
    record({"setwindowconfig",
            {config.width, config.height, config.text_columns, config.text_rows, config.colours, config.font_size},
            title_of(config)});
    bool chosen = choose(config.width, options_.default_width);
    chosen = choose(config.height, options_.default_height) || chosen;
    chosen = choose(config.text_columns, options_.default_text_columns) || chosen;
    chosen = choose(config.text_rows, options_.default_text_rows) || chosen;
    chosen = choose(config.colours, options_.default_colours) || chosen;
    chosen = choose(config.font_size, options_.default_font_size) || chosen;
    window_config_ = config;
    if (config.width != image_->surface().width() || config.height != image_->surface().height()) {
        image_ = std::make_unique<platform::OwnedRaster>(config.width, config.height, state_.background());
        state_.renewed();
    }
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
        return -1;
    }
    return 0;
}

int RecordingBackend::set_frame_size(const platform::QwInfo& info) {
    std::lock_guard guard(lock_);
    record({"setwsizeqq", {info.type, info.x, info.y, info.height, info.width}});
    if (info.type == platform::WindowMaximise) {
        frame_current_ = options_.frame_largest;
    } else if (info.type == platform::WindowPlace) {
        frame_current_ = info;
    } else {
        return -1;
    }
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
    if (message_box_answers_.empty()) return 1;
    const int answer = message_box_answers_.front();
    message_box_answers_.pop_front();
    return answer;
}

void RecordingBackend::write_standard_output(std::string_view line) {
    std::lock_guard guard(lock_);
    const auto next = state_.next_output_line(image_->surface().height() / cell_height());
    record({"write_standard_output", {next.line}, std::string(line)});
}

// Menus.

MenuModel* RecordingBackend::menu_at(int menu) {
    if (menu < 1 || menu > static_cast<int>(menus_.size())) return nullptr;
    return &menus_[static_cast<std::size_t>(menu - 1)];
}

bool RecordingBackend::append_menu(int menu, int flags, std::string_view text, const MenuAction& action) {
    std::lock_guard guard(lock_);
    record({"appendmenuqq", {menu, flags}, std::string(text)});
    MenuModel* target = menu_at(menu);
    if (target == nullptr) return false;
    target->items.push_back(MenuItemModel{std::string(text), flags, action});
    return true;
}

bool RecordingBackend::delete_menu(int menu, int item) {
    std::lock_guard guard(lock_);
    record({"deletemenuqq", {menu, item}});
    MenuModel* target = menu_at(menu);
    if (target == nullptr || item < 0 || item > static_cast<int>(target->items.size())) return false;
    if (item == 0) {
        menus_.erase(menus_.begin() + (menu - 1));
    } else {
        target->items.erase(target->items.begin() + (item - 1));
    }
    return true;
}

bool RecordingBackend::modify_menu_flags(int menu, int item, int flags) {
    std::lock_guard guard(lock_);
    record({"modifymenuflagsqq", {menu, item, flags}});
    MenuModel* target = menu_at(menu);
    if (target == nullptr || item < 0 || item > static_cast<int>(target->items.size())) return false;
    (item == 0 ? target->flags : target->items[static_cast<std::size_t>(item - 1)].flags) = flags;
    return true;
}

bool RecordingBackend::modify_menu_string(int menu, int item, std::string_view text) {
    std::lock_guard guard(lock_);
    record({"modifymenustringqq", {menu, item}, std::string(text)});
    MenuModel* target = menu_at(menu);
    if (target == nullptr || item < 0 || item > static_cast<int>(target->items.size())) return false;
    (item == 0 ? target->text : target->items[static_cast<std::size_t>(item - 1)].text) = std::string(text);
    return true;
}

void RecordingBackend::toggle_pause() {
    paused_ = !paused_;
    for (MenuModel& model : menus_) {
        for (MenuItemModel& entry : model.items) {
            if (entry.action.command == PredefinedCommand::State) entry.text = paused_ ? ResumeText : PauseText;
        }
    }
}

int RecordingBackend::click_menu(PredefinedCommand command) {
    std::lock_guard guard(lock_);
    record({"clickmenuqq", {static_cast<long>(command)}});
    if (command == PredefinedCommand::State) toggle_pause();
    return 1;
}

// Graphics.

std::int16_t RecordingBackend::set_color(std::int16_t index) {
    std::lock_guard guard(lock_);
    record({"setcolor", {index}});
    return state_.set_color(index);
}

RgbColor RecordingBackend::set_color_rgb(RgbColor colour) {
    std::lock_guard guard(lock_);
    record({"setcolorrgb", {static_cast<long>(colour)}});
    return state_.set_color_rgb(colour);
}

RgbColor RecordingBackend::set_background_rgb(RgbColor colour) {
    std::lock_guard guard(lock_);
    record({"setbkcolorrgb", {static_cast<long>(colour)}});
    return state_.set_background_rgb(colour);
}

RgbColor RecordingBackend::remap_palette(std::int32_t index, RgbColor colour) {
    std::lock_guard guard(lock_);
    record({"remappalettergb", {index, static_cast<long>(colour)}});
    return state_.remap_palette(index, colour);
}

std::int16_t RecordingBackend::set_text_color(std::int16_t index) {
    std::lock_guard guard(lock_);
    record({"settextcolor", {index}});
    return state_.set_text_color(index);
}

void RecordingBackend::clear_screen(std::int32_t area) {
    std::lock_guard guard(lock_);
    record({"clearscreen", {area}, {}, {}, state_.background()});
    image_->surface().clear(state_.background());
    state_.cleared();
}

platform::XYCoord RecordingBackend::move_to(std::int16_t x, std::int16_t y) {
    std::lock_guard guard(lock_);
    record({"moveto", {x, y}});
    return state_.move_to({x, y});
}

std::int16_t RecordingBackend::line_to(std::int16_t x, std::int16_t y) {
    std::lock_guard guard(lock_);
    record({"lineto", {x, y}, {}, {}, state_.colour()});
    const platform::XYCoord from = state_.line_to({x, y});
    image_->surface().line(from.x, from.y, x, y, state_.colour());
    return 1;
}

std::int16_t RecordingBackend::rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                         std::int16_t y2) {
    std::lock_guard guard(lock_);
    record({"rectangle", {control, x1, y1, x2, y2}, {}, {}, state_.colour()});
    if (!platform::is_figure_control(control)) return 0;
    image_->surface().rectangle(control == platform::GfillInterior, x1, y1, x2, y2, state_.colour());
    return 1;
}

std::int16_t RecordingBackend::ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                       std::int16_t y2) {
    std::lock_guard guard(lock_);
    record({"ellipse", {control, x1, y1, x2, y2}, {}, {}, state_.colour()});
    if (!platform::is_figure_control(control)) return 0;
    image_->surface().ellipse(control == platform::GfillInterior, x1, y1, x2, y2, state_.colour());
    return 1;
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
        return !face.empty() && same_face(installed, face);
    });
    const auto answer = found == faces.end() ? std::int16_t{-1} : static_cast<std::int16_t>(found - faces.begin() + 1);
    record({"setfont", {answer}, std::string(spec)});
    if (answer != -1) font_ = spec;
    return answer;
}

void RecordingBackend::set_text_rotation(std::int32_t tenths_of_degree) {
    std::lock_guard guard(lock_);
    record({"setgtextrotation", {tenths_of_degree}});
    state_.set_text_rotation(tenths_of_degree);
}

void RecordingBackend::out_text(std::string_view text) {
    std::lock_guard guard(lock_);
    const platform::XYCoord at = state_.position();
    record({"outgtext", {at.x, at.y, state_.text_rotation()}, std::string(text), font_, state_.colour()});
    // One byte is one character of the program's code page.
    state_.advance_past_text(text_extent_of(text));
}

std::int16_t RecordingBackend::text_extent(std::string_view text) {
    std::lock_guard guard(lock_);
    return static_cast<std::int16_t>(std::min(text_extent_of(text), 32767));
}

int RecordingBackend::text_extent_of(std::string_view text) const {
    // One byte is one character of the program's code page.
    return static_cast<int>(text.size()) * cell_width();
}

// Dialogs.

int RecordingBackend::run_modal_dialog(platform::Dialog& dialog) {
    std::lock_guard guard(lock_);
    const platform::DialogTemplate& resource = *dialog.dialog_template;
    shown_dialogs_.push_back(ShownDialog{resource.resource_id, resource.caption, resource.controls, dialog.states});

    std::optional<DialogAnswer> answer;
    if (!dialog_answers_.empty()) {
        answer = std::move(dialog_answers_.front());
        dialog_answers_.pop_front();
    } else if (default_dialog_answer_) {
        answer = default_dialog_answer_;
    } else {
        ADD_FAILURE() << "dialog " << resource.resource_id << " (" << resource.caption << ") opened with no answer scripted";
        answer = DialogAnswer{platform::IdCancel};
    }
    if (answer->resource_id != 0 && answer->resource_id != resource.resource_id) {
        ADD_FAILURE() << "dialog " << resource.resource_id << " opened where dialog " << answer->resource_id
                      << " was expected";
    }
    for (const auto& [id, text] : answer->texts) {
        if (platform::ControlState* state = dialog.state_of(id)) {
            state->text = text;
        } else {
            ADD_FAILURE() << "dialog " << resource.resource_id << " has no control " << id;
        }
    }
    for (const auto& [id, checked] : answer->checks) {
        if (platform::ControlState* state = dialog.state_of(id)) {
            state->checked = checked;
        } else {
            ADD_FAILURE() << "dialog " << resource.resource_id << " has no control " << id;
        }
    }
    record({"dlgmodal", {resource.resource_id, answer->closing_id}, resource.caption});
    return answer->closing_id;
}

// Process.

void RecordingBackend::sleep(std::uint32_t milliseconds) {
    std::function<void(std::uint32_t)> routine;
    {
        std::lock_guard guard(lock_);
        record({"sleepqq", {static_cast<long>(milliseconds)}});
        total_sleep_ms_ += milliseconds;
        routine = sleep_routine_;
    }
    if (routine) routine(milliseconds);
}

void RecordingBackend::program_exiting(int status) {
    std::lock_guard guard(lock_);
    record({"program_exiting", {status}});
    exit_status_ = status;
}

InstalledRecordingBackend::InstalledRecordingBackend() { platform::install_backend(this); }

InstalledRecordingBackend::InstalledRecordingBackend(Options options) : RecordingBackend(std::move(options)) {
    platform::install_backend(this);
}

InstalledRecordingBackend::~InstalledRecordingBackend() { platform::install_backend(nullptr); }

}  // namespace test_support
