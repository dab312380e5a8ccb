#pragma once

// Where the program thread waits: at each of its platform calls while the
// program is paused, in SLEEPQQ, and for the answer of a call handed to the
// window thread. Stopping (the frame closed while the program still runs)
// wakes every one of these waits, and the program thread then ends at its
// next platform call as exit_program(0) ends it.

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform::qt {

// One call handed from the program thread to the window thread. The window
// thread claims it before running it; a call still unclaimed when the
// program stops is withdrawn and never runs.
class GuiCall {
public:
    enum class State { Pending, Running, Done, Withdrawn };
    State state = State::Pending;
};

class ProgramGate {
public:
    // Program thread: waits while paused; ends the program when stopping.
    void checkpoint();
    // Program thread: SLEEPQQ, cut short when stopping.
    void sleep(std::uint32_t milliseconds);
    // Program thread: waits until the window thread has run the call; ends
    // the program when stopping withdrew the call before it ran. False only
    // for a withdrawn call while the thread is already unwinding.
    bool wait_for(GuiCall& call);

    // Window thread: claims a call before running it (false: withdrawn) and
    // reports it done afterwards.
    bool claim(GuiCall& call);
    void finish(GuiCall& call);

    void set_paused(bool paused);
    bool paused() const;
    void stop();
    bool stopping() const;

private:
    // Ends the program thread with status 0, unless it is already unwinding.
    void end_if_stopping(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool paused_ = false;
    bool stopping_ = false;
};

}  // namespace platform::qt
