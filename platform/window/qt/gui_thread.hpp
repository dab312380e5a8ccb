#pragma once

// Hands a call to the window thread and returns its answer. On the window
// thread itself the call runs at once; from the program thread it is queued
// to the window thread, and the program thread waits (through the gate, so
// that closing the frame releases it) until the window thread has run it.

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/window/qt/program_gate.hpp"

namespace platform::qt {

inline bool on_gui_thread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

template <typename Call>
auto call_on_gui_thread(ProgramGate& gate, QObject* context, Call&& call) -> std::invoke_result_t<Call&> {
    using Result = std::invoke_result_t<Call&>;
    if (on_gui_thread()) return call();

    auto handover = std::make_shared<GuiCall>();
    std::exception_ptr failure;
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> answer{};
    QMetaObject::invokeMethod(
        context,
        [&gate, handover, &call, &failure, &answer] {
            if (!gate.claim(*handover)) return;
            try {
                if constexpr (std::is_void_v<Result>) {
                    call();
                } else {
                    answer.emplace(call());
                }
            } catch (...) {
                failure = std::current_exception();
            }
            gate.finish(*handover);
        },
        Qt::QueuedConnection);
    if (!gate.wait_for(*handover)) {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else {
            return Result{};
        }
    }
    if (failure) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>) return std::move(*answer);
}

}  // namespace platform::qt
