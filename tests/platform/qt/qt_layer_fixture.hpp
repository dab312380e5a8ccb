#pragma once

// A real Qt window layer on the offscreen platform for one test: the
// application, the frame and its backend installed, and helpers to let the
// event loop run while a program thread works.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#include "platform/window/frame.hpp"
#include "platform/window/qt/window_layer.hpp"

namespace platform::qt::testing {

// A window config of the child window "PLOT" of this size, the layer
// choosing every other field.
inline WindowConfig config_of(int width, int height) {
    WindowConfig config;
    config.width = static_cast<std::int16_t>(width);
    config.height = static_cast<std::int16_t>(height);
    config.text_columns = config.text_rows = config.colours = -1;
    config.font_size = -1;
    std::memcpy(config.title.data(), "PLOT", 5);
    return config;
}

// Runs the window thread's events until the condition holds; false when it
// did not within the time.
inline bool pump_until(const std::function<bool()>& condition, int timeout_ms = 5000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Once a modal widget is shown and its own event loop runs, acts on it from
// within that loop. Acting earlier (from events that showing the widget
// processes, before its loop starts) would end a dialog whose loop then
// waits for ever.
inline void when_modal_shown(std::function<void(QWidget&)> act) {
    const int outer_loop_level = QThread::currentThread()->loopLevel();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, outer_loop_level, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (QThread::currentThread()->loopLevel() <= outer_loop_level) return;
        poll->stop();
        poll->deleteLater();
        act(*modal);
    });
    poll->start(10);
}

// Calls open, which shows a modal window, and answers what read takes from
// that window once it runs; the window is then closed.
template <typename Read>
auto read_from_modal(const std::function<void()>& open, Read read) {
    decltype(read(std::declval<QWidget&>())) value{};
    when_modal_shown([&](QWidget& shown) {
        value = read(shown);
        shown.close();
    });
    open();
    return value;
}

class QtLayerTest : public ::testing::Test {
protected:
    int argc_ = 1;
    char name_[18] = "platform_qt_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
    WindowLayer layer_;
};

}  // namespace platform::qt::testing
