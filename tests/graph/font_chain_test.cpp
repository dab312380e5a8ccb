/*
 * Checks that font selection tries its faces in a fixed order at the asked height, stops at the
 * first one installed, and leaves the current font alone when none is.
 */
#include "graph/font_chain.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/graphics.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

std::vector<std::string> tried_specs(const test_support::RecordingBackend& backend) {
    std::vector<std::string> specs;
    for (const auto& call : backend.calls_of("setfont")) specs.push_back(call.text);
    return specs;
}

TEST(SelectFont, StopsAtTheFirstInstalledFace) {
    test_support::InstalledRecordingBackend backend;
    graph::select_font(18);
    EXPECT_EQ(tried_specs(backend), std::vector<std::string>{"t'Arial'h18"});
    EXPECT_EQ(backend.current_font(), "t'Arial'h18");
}

TEST(SelectFont, NoInstalledFaceKeepsTheFontBefore) {
    test_support::RecordingBackend::Options options;
    // Verdana is not among the five faces of the chain, so all of them fail.
    options.installed_faces = {"Verdana"};
    test_support::InstalledRecordingBackend backend(options);
    platform::setfont("t'Verdana'h12");
    // Forgets the call that set Verdana, so that tried_specs() returns the chain's attempts alone.
    backend.clear_calls();
    graph::select_font(40);
    EXPECT_EQ(tried_specs(backend),
              (std::vector<std::string>{"t'Arial'h40", "t'times new roman'h40", "t'courier new'h40", "t'Tahoma'h40",
                                        "t'CAC FUTURA CASUAL'h40"}));
    EXPECT_EQ(backend.current_font(), "t'Verdana'h12");
}

}  // namespace
