/*
 * Carries out the program's window, menu, font, dialog and drawing calls on the layer's frame,
 * canvas and menu bar. Calls that touch widgets go through on_window_thread, which passes the gate
 * and then waits for the window thread's answer, so their lambdas may capture the caller's
 * arguments by reference. Drawing and text output pass the gate with enter() and then work on the
 * canvas from the calling thread. Ending the program skips the gate, as does sleeping, which has a
 * wait of its own.
 */
#include "platform/window/qt/qt_backend.hpp"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/window/qt/font_selection.hpp"
#include "platform/window/qt/gui_thread.hpp"
#include "platform/window/qt/message_box.hpp"
#include "platform/window/qt/template_dialog.hpp"
#include "platform/window/qt/text_conversion.hpp"
#include "platform/window/qt/window_config.hpp"
#include "platform/window/qt/window_layer.hpp"

namespace platform::qt {

namespace {

// The answer of get_frame_size and set_frame_size to a request they refuse; success is 0.
constexpr int FrameSizeFailed = 1;

// Falls back to the primary screen when Qt reports none for the widget.
QScreen& screen_of(QWidget& widget) {
    QScreen* screen = widget.screen();
    return screen != nullptr ? *screen : *QGuiApplication::primaryScreen();
}

// The caption in the record's title: up to its character code 0, without
// trailing blanks.
QString caption_of(const WindowConfig& config) {
    // The view spans the whole title field, so the search for code 0 cannot run past its end.
    // Blanks are trimmed after the cut, so those just before the code 0 go too: "Plot  " followed
    // by code 0 gives "Plot".
    std::string_view title = until_nul(std::string_view(config.title.data(), config.title.size()));
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    return from_windows1252(title);
}

}  // namespace

QtBackend::QtBackend(WindowLayer& layer) : layer_(layer) {}

// The window thread must not wait at the gate: it is the thread that resumes a paused program, so
// a menu routine waiting here would never be released.
void QtBackend::enter() {
    if (!on_gui_thread()) layer_.gate().checkpoint();
}

// The gate comes first, so a paused program waits before its call is handed over, and a stopping
// one ends without handing it over. The return type is deduced from the call, so a lambda with
// several returns must give them one type.
template <typename Call>
auto QtBackend::on_window_thread(Call&& call) {
    enter();
    return call_on_gui_thread(layer_.gate(), &layer_.frame(), std::forward<Call>(call));
}

bool QtBackend::set_window_config(WindowConfig& config) {
    return on_window_thread([&] {
        MainFrame& frame = layer_.frame();
        const QSize screen = screen_of(frame).geometry().size();
        const QSize cell = layer_.canvas().character_cell();
        // Replaces each -1 in the record, so the width and height used below are the applied ones.
        // On a screen 1920 wide, a width of -1 becomes 1920 and counts as unchanged; 10000 becomes
        // 8192 and makes the result false.
        const bool unchanged =
            resolve_window_config(config, {screen.width(), screen.height(), cell.width(), cell.height()});
        // The surface takes its new size before the frame is told about it.
        layer_.canvas().drawing()->renew(config.width, config.height);
        frame.surface_resized();
        frame.set_child_caption(caption_of(config));
        return unchanged;
    });
}

int QtBackend::get_frame_size(int request, QwInfo& info) {
    return on_window_thread([&] {
        MainFrame& frame = layer_.frame();
        QRect area;
        if (request == SizeMax) {
            // The available geometry leaves out areas such as a taskbar.
            area = screen_of(frame).availableGeometry();
            info.type = static_cast<std::int16_t>(WindowMaximise);
        } else if (request == SizeCurrent) {
            // pos() includes the window's border and size() does not. move() and resize() in
            // set_frame_size count the same way, so values read here can be given back there.
            area = QRect(frame.pos(), frame.size());
            info.type = static_cast<std::int16_t>(frame.isMaximized() ? WindowMaximise : WindowPlace);
        } else {
            // Returns before any field of info has been written.
            return FrameSizeFailed;
        }
        info.x = pixel16(area.x());
        info.y = pixel16(area.y());
        info.width = pixel16(area.width());
        info.height = pixel16(area.height());
        return 0;
    });
}

int QtBackend::set_frame_size(const QwInfo& info) {
    return on_window_thread([&] {
        MainFrame& frame = layer_.frame();
        // Position and size are ignored when maximising, so they need not be valid.
        if (info.type == WindowMaximise) {
            frame.showMaximized();
            return 0;
        }
        // Refused before the window is touched, so a bad request changes nothing.
        if (info.type != WindowPlace || info.width < 1 || info.height < 1) return FrameSizeFailed;
        // A maximised window has to be restored first for the position and size to apply to it.
        frame.showNormal();
        frame.move(info.x, info.y);
        frame.resize(info.width, info.height);
        return 0;
    });
}

// Handed over because end_program's queued step reads the mode on the window thread without a
// lock.
int QtBackend::set_exit_mode(int mode) {
    return on_window_thread([&] { return layer_.set_exit_mode(mode); });
}

int QtBackend::message_box(std::string_view message, std::string_view caption, int type) {
    return on_window_thread([&] {
        return show_message_box(layer_.frame(), from_windows1252(message), from_windows1252(caption), type);
    });
}

void QtBackend::write_standard_output(std::string_view line) {
    enter();
    layer_.canvas().write_line(from_windows1252(line));
}

bool QtBackend::append_menu(int menu, int flags, std::string_view text, const MenuAction& action) {
    return on_window_thread([&] { return layer_.menu_bar().append(menu, flags, text, action); });
}

bool QtBackend::delete_menu(int menu, int item) {
    return on_window_thread([&] { return layer_.menu_bar().remove(menu, item); });
}

bool QtBackend::modify_menu_flags(int menu, int item, int flags) {
    return on_window_thread([&] { return layer_.menu_bar().modify_flags(menu, item, flags); });
}

bool QtBackend::modify_menu_string(int menu, int item, std::string_view text) {
    return on_window_thread([&] { return layer_.menu_bar().modify_string(menu, item, text); });
}

int QtBackend::click_menu(PredefinedCommand command) {
    if (on_gui_thread()) {
        // From a menu routine: the command runs once the routine has returned.
        QMetaObject::invokeMethod(
            &layer_.frame(), [layer = &layer_, command] { layer->perform(command); }, Qt::QueuedConnection);
        // The command has not run yet, so its own result is not known here; the path below returns
        // what perform answers, such as 1 for Paste.
        return 0;
    }
    // The program waits until the command is finished, including the time a print or save dialog
    // stays open.
    return on_window_thread([&] { return layer_.perform(command); });
}

// Setters of colours, position and rotation reach the canvas through state_only(); calls that
// paint or renew the surface use drawing().
std::int16_t QtBackend::set_color(std::int16_t index) {
    enter();
    return layer_.canvas().state_only()->set_color(index);
}

RgbColor QtBackend::set_color_rgb(RgbColor colour) {
    enter();
    return layer_.canvas().state_only()->set_color_rgb(colour);
}

RgbColor QtBackend::set_background_rgb(RgbColor colour) {
    enter();
    return layer_.canvas().state_only()->set_background_rgb(colour);
}

RgbColor QtBackend::remap_palette(std::int32_t index, RgbColor colour) {
    enter();
    return layer_.canvas().state_only()->remap_palette(index, colour);
}

std::int16_t QtBackend::set_text_color(std::int16_t index) {
    enter();
    return layer_.canvas().state_only()->set_text_color(index);
}

void QtBackend::clear_screen(std::int32_t) {
    // The surface has no viewport or text window smaller than itself, so
    // every area is the whole surface.
    enter();
    layer_.canvas().drawing()->clear();
}

XYCoord QtBackend::move_to(std::int16_t x, std::int16_t y) {
    enter();
    return layer_.canvas().state_only()->move_to({x, y});
}

std::int16_t QtBackend::line_to(std::int16_t x, std::int16_t y) {
    enter();
    return layer_.canvas().drawing()->line_to({x, y});
}

std::int16_t QtBackend::rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                  std::int16_t y2) {
    enter();
    return layer_.canvas().drawing()->rectangle(control, x1, y1, x2, y2);
}

std::int16_t QtBackend::ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                std::int16_t y2) {
    enter();
    return layer_.canvas().drawing()->ellipse(control, x1, y1, x2, y2);
}

std::int16_t QtBackend::initialize_fonts() {
    return on_window_thread([&] {
        const int count = layer_.fonts().initialize();
        // Gives the canvas a font before the first set_font. The default spec has to yield one, as
        // the result is used untested.
        layer_.canvas().set_font(*font_of_spec(FontSpec{}));
        // Capped to fit the 16-bit result: a count of 40000 gives 32767 instead of wrapping to a
        // negative number.
        return static_cast<std::int16_t>(std::min(count, 32767));
    });
}

std::int16_t QtBackend::set_font(std::string_view spec) {
    return on_window_thread([&]() -> std::int16_t {
        const std::optional<FontSpec> parsed = parse_font_spec(spec);
        // An unreadable spec, a call before initialize_fonts and, below, a spec without a matching
        // font all give -1 and leave the current font in place.
        if (!parsed || !layer_.fonts().initialized()) return -1;
        const std::optional<QFont> font = font_of_spec(*parsed);
        if (!font) return -1;
        layer_.canvas().set_font(*font);
        return static_cast<std::int16_t>(std::min(layer_.fonts().index_of(font->family()), 32767));
    });
}

void QtBackend::set_text_rotation(std::int32_t tenths_of_degree) {
    enter();
    layer_.canvas().state_only()->set_text_rotation(tenths_of_degree);
}

void QtBackend::out_text(std::string_view text) {
    enter();
    layer_.canvas().out_text(from_windows1252(text));
}

int QtBackend::text_extent(std::string_view text) {
    enter();
    return layer_.canvas().text_extent(from_windows1252(text));
}

// The window thread writes the answers into the record while the program thread waits, so the two
// do not use it at the same time.
int QtBackend::run_modal_dialog(Dialog& dialog) {
    return on_window_thread([&] { return run_template_dialog(dialog, layer_.frame()); });
}

void QtBackend::sleep(std::uint32_t milliseconds) {
    // A menu routine sleeps outside the gate, and the window handles no events until it wakes.
    if (on_gui_thread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    layer_.gate().sleep(milliseconds);
}

// Does not pass the gate, so a paused program's end is still recorded; end_program locks its own
// state and can be called from either thread.
void QtBackend::program_exiting(int status) { layer_.end_program(status); }

}  // namespace platform::qt
