#include "shell/main_program.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graph/window_state.hpp"
#include "shell/menu_commands.hpp"
#include "shell/start_up.hpp"
#include "tests/support/fresh_run_state.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using test_support::RecordedCall;

constexpr int TextsDialog = 101;

// Ends a loop that never returns, from a sleep.
struct LoopStopped {};

// The recording backend with a routine that runs when the texts dialog
// opens: a command that the user chooses while a pass runs.
class LoopBackend : public test_support::InstalledRecordingBackend {
public:
    std::function<void()> during_texts_dialog;

    int run_modal_dialog(platform::Dialog& dialog) override {
        if (during_texts_dialog) std::exchange(during_texts_dialog, nullptr)();
        return InstalledRecordingBackend::run_modal_dialog(dialog);
    }
};

class MainLoop : public ::testing::Test {
protected:
    MainLoop() {
        shell::start_up();
        // A graph is on screen: a pass is the texts dialog alone.
        graph::window_state.graph_mode = graph::Drawn;
        backend.set_default_dialog_answer(test_support::DialogAnswer{});
        backend.clear_calls();
    }

    // Runs the loop; at the loop's sleep numbered n (from 1) the routine for
    // n runs, and the sleep after the last one stops the loop. The graph
    // window's own pauses (of other lengths) are not counted.
    void run_loop(std::vector<std::function<void()>> at_sleep) {
        std::size_t sleeps = 0;
        backend.on_sleep([&](std::uint32_t milliseconds) {
            if (milliseconds != shell::PollInterval) return;
            if (sleeps == at_sleep.size()) throw LoopStopped{};
            if (at_sleep[sleeps]) at_sleep[sleeps]();
            ++sleeps;
        });
        EXPECT_THROW(shell::main_loop(), LoopStopped);
    }

    // The loop's own calls: its sleeps, the passes (one texts dialog each)
    // and the text colour.
    std::vector<std::string> loop_calls() const {
        std::vector<std::string> calls;
        for (const RecordedCall& call : backend.calls()) {
            const bool loop_sleep = call.op == "sleepqq" && call.numbers[0] == shell::PollInterval;
            if (loop_sleep || call.op == "settextcolor") calls.push_back(call.op);
            if (call.op == "dlgmodal" && call.numbers[0] == TextsDialog) calls.push_back("pass");
        }
        return calls;
    }

    test_support::FreshRunState run_state;
    test_support::TempDirectory directory;
    LoopBackend backend;
    std::int32_t checked = 0;
};

TEST_F(MainLoop, WithoutCommandsOnlySleeps) {
    run_loop({{}, {}, {}});
    std::vector<long> sleeps;
    for (const RecordedCall& call : backend.calls()) sleeps.push_back(call.op == "sleepqq" ? call.numbers[0] : -1);
    EXPECT_EQ(sleeps, (std::vector<long>{100, 100, 100, 100}));
}

TEST_F(MainLoop, ARequestSetDuringTheWaitIsServedAtItsEnd) {
    run_loop({{}, [&] { shell::menu_graph_2d(checked); }, {}});
    EXPECT_EQ(loop_calls(), (std::vector<std::string>{"sleepqq", "sleepqq", "pass", "sleepqq", "sleepqq"}));
    EXPECT_EQ(graph::window_state.redraw_request.load(), 0);
}

TEST_F(MainLoop, AZoomChosenDuringAPassIsServedInTheSameTurn) {
    backend.during_texts_dialog = [&] { shell::menu_zoom(checked); };
    run_loop({[&] { shell::menu_graph_2d(checked); }, {}});
    EXPECT_EQ(loop_calls(),
              (std::vector<std::string>{"sleepqq", "pass", "pass", "settextcolor", "sleepqq", "sleepqq"}));
    const auto colours = backend.calls_of("settextcolor");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.back().numbers, std::vector<long>{0});
    EXPECT_EQ(backend.window_config().width, 1001);
    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::Drawn);
    EXPECT_EQ(graph::window_state.redraw_request.load(), 0);
}

TEST_F(MainLoop, AGraphRequestChosenDuringAPassGetsAPassOfItsOwn) {
    backend.during_texts_dialog = [&] { shell::menu_graph_2d(checked); };
    run_loop({[&] { shell::menu_graph_2d(checked); }, {}});
    EXPECT_EQ(loop_calls(), (std::vector<std::string>{"sleepqq", "pass", "sleepqq", "pass", "sleepqq"}));
    EXPECT_EQ(graph::window_state.redraw_request.load(), 0);
}

}  // namespace
