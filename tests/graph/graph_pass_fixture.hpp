#pragma once

// What the tests of the full pass share: the drawing tests' fresh directory,
// recording backend and cleared state, plus a first-drawing mode, the texts
// file in the test's directory, the texts dialog cancelled whenever it comes,
// and readers of the files and the record.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_options.hpp"
#include "graph/window_state.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace graph_test {

inline constexpr int FitOptionsId = 102;
inline constexpr int ToolOptionsId = 107;
inline constexpr int ExtrapolationId = 106;
inline constexpr int TextsDialogId = 101;

inline test_support::DialogAnswer ok_with_checks(int resource_id, std::vector<std::pair<int, bool>> checks) {
    return {platform::IdOk, {}, std::move(checks), resource_id};
}

inline test_support::DialogAnswer extrapolation_answer(std::vector<std::pair<int, std::string>> texts,
                                                       int closing_id = platform::IdOk) {
    return {closing_id, std::move(texts), {}, ExtrapolationId};
}

class GraphPassTest : public GraphTest {
protected:
    GraphPassTest() {
        graph::window_state.graph_mode = graph::FirstDraw;
        const std::string directory_text = directory.path().string();
        graph::window_state.start_directory.assign(directory_text);
        graph::window_state.names_file_path.assign((directory.path() / "NOMES").string());
        backend.set_default_dialog_answer(test_support::DialogAnswer{platform::IdCancel, {}, {}, TextsDialogId});
    }

    // In any letter case, as the program finds files.
    static bool file_exists(std::string_view name) {
        return std::filesystem::exists(platform::resolve_file_name(name));
    }

    // The lines of a file, without their line ends.
    static std::vector<std::string> lines_of(std::string_view name) {
        std::vector<std::string> lines;
        std::string content = test_support::read_file(name);
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            std::string line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    // The curve was rebuilt over this range and count, written in "GRAFIC3.DAT"
    // (whose first and last abscissae are given in E13.7), loaded, and the
    // range file and the marker are gone.
    void expect_rebuilt(float start, float end, int points, std::string_view first_x, std::string_view last_x) {
        const graph::GraphOptions& options = state().graph_options;
        EXPECT_EQ(options.extrapolation_start, start);
        EXPECT_EQ(options.extrapolation_end, end);
        EXPECT_EQ(options.extrapolation_points, points);
        const auto curve = lines_of("GRAFIC3.DAT");
        ASSERT_EQ(curve.size(), static_cast<std::size_t>(points));
        EXPECT_TRUE(curve.front().starts_with(first_x)) << curve.front();
        EXPECT_TRUE(curve.back().starts_with(last_x)) << curve.back();
        EXPECT_EQ(data().curve_count, points);
        EXPECT_FALSE(file_exists("inifim.d"));
        EXPECT_FALSE(file_exists("AVS"));
    }

    std::vector<int> shown_dialog_ids() const {
        std::vector<int> ids;
        for (const auto& dialog : backend.shown_dialogs()) ids.push_back(dialog.resource_id);
        return ids;
    }

    std::vector<std::string> message_texts() const {
        std::vector<std::string> texts;
        for (const auto& call : backend.calls_of("messageboxqq")) texts.push_back(call.text);
        return texts;
    }

    // Place of the first recorded call with this op (and text, when given);
    // the number of calls when there is none.
    std::size_t first_call(std::string_view op, std::string_view text = {}) const {
        const auto calls = backend.calls();
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.op == op && (text.empty() || call.text == text);
        });
        return static_cast<std::size_t>(found - calls.begin());
    }
};

}  // namespace graph_test
