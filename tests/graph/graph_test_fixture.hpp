#pragma once

// What the drawing tests of the graph window share: a fresh directory, the
// recording backend, the run's state as a run starts (given back at the
// end) on a canvas of a given size, and the lines read back from the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "graph/graph_state.hpp"
#include "graph/window_state.hpp"
#include "tests/support/fresh_run_state.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace graph_test {

// One line as drawn: MOVETO (or the end of the line before) to LINETO.
struct Segment {
    int x1;
    int y1;
    int x2;
    int y2;
    platform::RgbColor colour;

    friend bool operator==(const Segment&, const Segment&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") #" << std::hex << s.colour
               << std::dec;
}

inline Segment segment(int x1, int y1, int x2, int y2, platform::RgbColor colour = 0x000000) {
    return {x1, y1, x2, y2, colour};
}

inline std::vector<Segment> segments_of(const std::vector<test_support::RecordedCall>& calls) {
    std::vector<Segment> lines;
    int x = 0;
    int y = 0;
    for (const auto& call : calls) {
        if (call.op == "moveto") {
            x = static_cast<int>(call.numbers[0]);
            y = static_cast<int>(call.numbers[1]);
        } else if (call.op == "lineto") {
            const int x2 = static_cast<int>(call.numbers[0]);
            const int y2 = static_cast<int>(call.numbers[1]);
            lines.push_back({x, y, x2, y2, call.colour});
            x = x2;
            y = y2;
        }
    }
    return lines;
}

// Fills slots 1, 2, ... of a series.
inline void fill(graph::Series& series, std::initializer_list<float> values) {
    std::copy(values.begin(), values.end(), series.begin() + 1);
}

class GraphTest : public ::testing::Test {
protected:
    GraphTest() { set_canvas(800, 600); }

    static void set_canvas(int width, int height) {
        graph::window_state.canvas_config.width = static_cast<std::int16_t>(width);
        graph::window_state.canvas_config.height = static_cast<std::int16_t>(height);
    }

    graph::GraphState& state() { return graph::graph_state(); }
    graph::PlotData& data() { return graph::graph_state().plot_data; }

    std::vector<Segment> drawn_lines() const { return segments_of(backend.calls()); }
    std::vector<std::uint32_t> sleeps() const {
        std::vector<std::uint32_t> waits;
        for (const auto& call : backend.calls_of("sleepqq")) waits.push_back(static_cast<std::uint32_t>(call.numbers[0]));
        return waits;
    }

    test_support::FreshRunState run_state;
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
};

}  // namespace graph_test
