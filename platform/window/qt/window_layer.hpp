#pragma once

// The whole Qt window layer of one run: the frame with its menu bar and the
// child window's canvas, the gate where the program thread waits, the
// predefined commands and the backend that the platform operations reach.
// Built on the window thread after the QApplication; installs its backend
// for as long as it lives.

#include <QString>
#include <memory>
#include <mutex>

#include "platform/window/menus.hpp"
#include "platform/window/qt/canvas.hpp"
#include "platform/window/qt/font_catalogue.hpp"
#include "platform/window/qt/main_frame.hpp"
#include "platform/window/qt/menu_bar.hpp"
#include "platform/window/qt/program_gate.hpp"

class QAction;

namespace platform::qt {

class QtBackend;

// SETEXITQQ modes.
inline constexpr int ExitPrompt = 1;
inline constexpr int ExitWithoutAsking = 2;
inline constexpr int ExitPersist = 3;

class WindowLayer {
public:
    WindowLayer();
    ~WindowLayer();
    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    // The program thread's entry: runs the main program once; however it
    // ends, the layer learns the exit status.
    void run_program(void (*main_program)());

    // From any thread: the program has ended with this status (the first
    // status given counts). The frame closes when the exit mode says so,
    // and the event loop then ends with that status.
    void end_program(int status);
    // Window thread: the user closes the frame (WINEXIT, the close button):
    // the program ends with status 0 if it still runs, the event loop ends.
    void quit();
    int exit_status() const;

    // Window thread: performs a predefined command; 0 when it was done.
    int perform(PredefinedCommand command);
    // Window thread: what choosing a menu item does.
    void item_chosen(const MenuAction& action, QAction& item);

    int set_exit_mode(int mode);

    ProgramGate& gate() { return gate_; }
    Canvas& canvas() { return canvas_; }
    MainFrame& frame() { return frame_; }
    MenuBar& menu_bar() { return menu_bar_; }
    FontCatalogue& fonts() { return fonts_; }

private:
    void toggle_pause();
    void print();
    void save();
    void close_and_quit();

    ProgramGate gate_;
    Canvas canvas_;
    MainFrame frame_;
    MenuBar menu_bar_;
    FontCatalogue fonts_;
    std::unique_ptr<QtBackend> backend_;

    mutable std::mutex exit_lock_;
    bool ended_ = false;
    int exit_status_ = 0;
    int exit_mode_ = ExitPrompt;
    bool closing_ = false;
};

}  // namespace platform::qt
