#pragma once

// What the tests of the graph texts share: the graph test's directory and
// backend with the start directory and the texts file path set to that
// directory, the texts file's bytes, and the calls of the record written
// as short lines.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_texts.hpp"
#include "platform/text/windows1252.hpp"
#include "tests/graph/graph_test_fixture.hpp"

namespace graph_test {

using platform::cp1252;

// Lines ended by CR LF, as the texts file is written.
inline std::string crlf_lines(std::initializer_list<std::string> lines) {
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    return content;
}

// A text and the blanks that pad it to the length (a longer text as it is).
inline std::string padded(std::string_view text, std::size_t length) {
    std::string result(text);
    if (result.size() < length) result.resize(length, ' ');
    return result;
}

// A call as "op numbers... text", with the outgtext text trimmed and its
// full length in brackets.
inline std::string describe(const test_support::RecordedCall& call) {
    std::string line = call.op;
    for (const long number : call.numbers) line += " " + std::to_string(number);
    if (call.op == "outgtext") {
        line += " [" + std::to_string(call.text.size()) + "] " + std::string(platform::trim_string(call.text));
    } else if (!call.text.empty()) {
        line += " " + call.text;
    }
    return line;
}

inline std::vector<std::string> describe(const std::vector<test_support::RecordedCall>& calls) {
    std::vector<std::string> lines;
    for (const auto& call : calls) lines.push_back(describe(call));
    return lines;
}

class TextsTest : public GraphTest {
protected:
    TextsTest() {
        graph::window_state.start_directory.assign(directory.path().string());
        graph::window_state.names_file_path.assign((directory.path() / "NOMES").string());
        graph::window_state.graph_mode.store(graph::FirstDraw);
    }

    graph::GraphTexts& texts() { return state().graph_texts; }

    std::filesystem::path names_path() const { return directory.path() / "NOMES"; }
    std::string names_file() const { return test_support::read_file(names_path()); }
    void write_names_file(std::string_view bytes) const { test_support::write_file(names_path(), bytes); }
    // A texts file that cannot be opened: a directory of its name.
    void make_names_file_unopenable() const { std::filesystem::create_directory(names_path()); }
};

}  // namespace graph_test
