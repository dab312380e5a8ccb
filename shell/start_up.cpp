/*
 * Brings the shared window_state and the platform's frame to the state that the first drawing
 * expects. start_up runs the steps in a fixed order on the program thread; the directory and
 * canvas steps leave their results in window_state, while the menu, font and layout steps act on
 * the platform alone.
 */
#include "shell/start_up.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "curves/fit_directory_files.hpp"
#include "graph/window_state.hpp"
#include "platform/files/directories.hpp"
#include "platform/files/list_items.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"
#include "shell/canvas_setup.hpp"
#include "shell/menu_bar.hpp"

namespace shell {

namespace {

constexpr std::size_t DirectoryBufferLength = 260;
using curves::NamesFileName;
constexpr char NativeSeparator = '/';

constexpr std::int16_t PlatformChoice = -1;
constexpr std::int16_t WidestStartupCanvas = 800;
constexpr std::int16_t StartupCanvasHeight = 600;

constexpr int ExitWithoutAsking = 2;

// The restored frame's share of its largest size, single-precision constants.
constexpr float RestoredWidthShare = 0.98f;
constexpr float RestoredHeightShare = 0.89f;

// The exact product of a size and a share, truncated toward zero.
std::int16_t share_of(std::int16_t size, float share) {
    // Both factors are widened first, so the product is exact and the share's own rounding decides
    // the result: 0.89f lies just below 0.89, so 1000 gives 889, while 0.98f lies just above 0.98
    // and 1000 gives 980.
    return static_cast<std::int16_t>(static_cast<double>(size) * static_cast<double>(share));
}

}  // namespace

void record_start_directory() {
    graph::WindowState& state = graph::window_state;
    std::array<char, DirectoryBufferLength> buffer;
    buffer.fill(' ');
    const std::size_t length = platform::getdrivedirqq(buffer);
    const std::string_view directory(buffer.data(), length);
    if (length == 0) {
        const std::string message = platform::cp1252("Falha ao adquirir diretório atual");
        platform::write_standard_output(platform::format_list({std::string_view(message)}));
    } else if (length <= state.start_directory.length) {
        state.start_directory.assign(directory);
    }
    // Tested apart from the copy into start_directory, as the two fields have their own limits:
    // one may be filled while the other is not. At 250 characters the path takes 250 + 1 + 5 =
    // 256, an exact fit.
    if (length > 0 && length <= LongestStartDirectory) {
        state.names_file_path.assign(std::string(directory) + NativeSeparator + std::string(NamesFileName));
    } else {
        state.names_file_path.clear();
    }
}

void configure_startup_canvas() {
    graph::CanvasConfig& config = graph::window_state.canvas_config;
    configure_canvas(PlatformChoice, PlatformChoice);
    // config now holds the width the platform used, no longer the -1 passed in. A width of 1280 is
    // applied again as 800 x 600; 800 or 640 stays, whatever the height.
    if (config.width > WidestStartupCanvas) {
        config.width = WidestStartupCanvas;
        config.height = StartupCanvasHeight;
        platform::setwindowconfig(config);
    }
}

void layout_frame() {
    platform::clickmenuqq(platform::PredefinedCommand::Tile);
    platform::QwInfo frame;
    platform::getwsizeqq(platform::FrameWindow, platform::SizeMax, frame);
    frame.width = share_of(frame.width, RestoredWidthShare);
    frame.height = share_of(frame.height, RestoredHeightShare);
    frame.type = platform::WindowPlace;
    platform::setwsizeqq(platform::FrameWindow, frame);
    platform::clickmenuqq(platform::PredefinedCommand::Tile);

    platform::getwsizeqq(platform::FrameWindow, platform::SizeMax, frame);
    // Copied because the next query overwrites frame with the current size.
    const platform::QwInfo largest = frame;
    platform::getwsizeqq(platform::FrameWindow, platform::SizeCurrent, frame);
    if (frame.width < largest.width || frame.height < largest.height) {
        frame.type = platform::WindowMaximise;
        platform::setwsizeqq(platform::FrameWindow, frame);
    }
    platform::clickmenuqq(platform::PredefinedCommand::Tile);
}

void start_up() {
    record_start_directory();
    configure_startup_canvas();
    clear_canvas_to_white();
    graph::window_state.graph_mode.store(graph::FirstDraw);
    // main_program makes the first drawing itself; a request left at 1 would have the main loop
    // draw it a second time.
    graph::window_state.redraw_request.store(0);
    platform::clickmenuqq(platform::PredefinedCommand::StatusBar);
    platform::setexitqq(ExitWithoutAsking);
    build_menu_bar();
    platform::initializefonts();
    layout_frame();
}

}  // namespace shell
