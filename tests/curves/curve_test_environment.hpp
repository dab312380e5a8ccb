#pragma once

// What the builder's tests share: a fresh current directory, the recording
// window backend, a math-error hook that ends the program as the program's
// own hook does, remembering the function's name and the error, and the
// builder and its model routine as a new run finds them; each test gives all
// of it back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "curves/testing/run_state.hpp"
#include "platform/files/text_file.hpp"
#include "platform/math/math_functions.hpp"
#include "platform/window/backend.hpp"
#include "platform/window/process.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace curves_test {

struct MathReport {
    std::string name;
    std::int32_t error_kind = 0;
};

inline std::vector<MathReport>& math_reports() {
    static std::vector<MathReport> reports;
    return reports;
}

inline void ending_math_hook(std::string_view name, std::int16_t& name_length,
                             platform::math::MathErrorRecord& record, std::int16_t& return_code) {
    math_reports().push_back({std::string(name.substr(0, static_cast<std::size_t>(name_length))), record.error_kind});
    return_code = 1;
    platform::exit_program(0);
}

class CurveTestEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        curves::testing::reset_curves_run_state();
        math_reports().clear();
        platform::install_backend(&backend);
        platform::math::install_math_error_hook(ending_math_hook);
    }
    void TearDown() override {
        platform::math::install_math_error_hook(nullptr);
        platform::install_backend(nullptr);
        math_reports().clear();
        curves::testing::reset_curves_run_state();
    }

    // Runs the routine; answers the exit status when it ended the program,
    // nothing when it returned.
    static std::optional<int> run(const std::function<void()>& routine) {
        try {
            routine();
        } catch (const platform::ProgramExit& exit) {
            return exit.status;
        }
        return std::nullopt;
    }

    std::vector<std::string> message_texts() const {
        std::vector<std::string> texts;
        for (const auto& call : backend.calls_of("messageboxqq")) texts.push_back(call.text);
        return texts;
    }

    // In any letter case, as the program finds files.
    static bool exists(std::string_view name) { return std::filesystem::exists(platform::resolve_file_name(name)); }

    test_support::TempDirectory directory;
    test_support::RecordingBackend backend;
};

}  // namespace curves_test
