#include "shell/main_program.hpp"

#include "graph/draw_graph.hpp"
#include "graph/window_state.hpp"
#include "platform/math/math_functions.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/process.hpp"
#include "shell/math_error_hook.hpp"
#include "shell/start_up.hpp"
#include "shell/startup_range_check.hpp"

namespace shell {

namespace {

// Takes a pending request: the request is cleared before the pass that
// serves it, so that one set by a command while that pass runs gets a pass
// of its own instead of being lost.
bool take_request() { return graph::window_state.redraw_request.exchange(0) == 1; }

}  // namespace

void main_program() {
    platform::math::install_math_error_hook(math_error_hook);
    start_up();
    startup_range_check();
    graph::draw_graph();
    main_loop();
}

void main_loop() {
    graph::WindowState& state = graph::window_state;
    for (;;) {
        platform::sleepqq(PollInterval);
        if (take_request()) graph::draw_graph();
        // A zoom or superzoom chosen while that pass ran.
        if (state.redraw_request.load() == 1 && state.graph_mode.load() == graph::Resized && take_request()) {
            graph::draw_graph();
            platform::settextcolor(0);
        }
    }
}

}  // namespace shell
