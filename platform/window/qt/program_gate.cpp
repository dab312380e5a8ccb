/*
 * Coordinates the two threads with one mutex and one condition variable, which guard the paused
 * and stopping flags and the state of each GuiCall. A call goes from Pending through claim to
 * Running and through finish to Done, or from Pending to Withdrawn when stopping overtakes it.
 * Waiters share the condition variable, so changes wake all of them and each tests its own
 * predicate.
 */
#include "platform/window/qt/program_gate.hpp"

#include <chrono>
#include <exception>

#include "platform/window/process.hpp"

namespace platform::qt {

void ProgramGate::end_if_stopping(std::unique_lock<std::mutex>& lock) {
    // A destructor that reaches a platform call while the thread unwinds
    // must not throw a second exception; it simply goes on.
    if (stopping_ && std::uncaught_exceptions() == 0) {
        // Released first, so that the exit does not run with the mutex held.
        lock.unlock();
        exit_program(0);
    }
}

void ProgramGate::checkpoint() {
    std::unique_lock lock(mutex_);
    // Stopping also ends the wait, or a paused program could never be ended.
    changed_.wait(lock, [this] { return !paused_ || stopping_; });
    end_if_stopping(lock);
}

void ProgramGate::sleep(std::uint32_t milliseconds) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !paused_ || stopping_; });
    end_if_stopping(lock);
    // Still reached while stopping if the thread is unwinding; the sleep is then skipped. Pausing
    // during the timed wait neither shortens nor extends it.
    if (!stopping_) {
        changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
    }
    end_if_stopping(lock);
}

bool ProgramGate::wait_for(GuiCall& call) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
        // A Running call is waited for even when stopping, because it uses variables on the
        // waiting thread's stack.
        return call.state == GuiCall::State::Done || (stopping_ && call.state == GuiCall::State::Pending);
    });
    if (call.state == GuiCall::State::Done) return true;
    // Set under the same lock that claim takes, so a queued call that runs later is refused before
    // it touches that stack.
    call.state = GuiCall::State::Withdrawn;
    end_if_stopping(lock);
    return false;
}

bool ProgramGate::claim(GuiCall& call) {
    std::lock_guard lock(mutex_);
    if (call.state != GuiCall::State::Pending) return false;
    call.state = GuiCall::State::Running;
    return true;
}

void ProgramGate::finish(GuiCall& call) {
    {
        std::lock_guard lock(mutex_);
        call.state = GuiCall::State::Done;
    }
    // Notified after the lock is released, so woken threads need not block on it at once.
    changed_.notify_all();
}

void ProgramGate::set_paused(bool paused) {
    {
        std::lock_guard lock(mutex_);
        paused_ = paused;
    }
    changed_.notify_all();
}

bool ProgramGate::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void ProgramGate::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
}

bool ProgramGate::stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
}

}  // namespace platform::qt
