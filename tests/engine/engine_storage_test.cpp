#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiled_formula.hpp"
#include "platform/files/io_status.hpp"
#include "platform/window/process.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

using engine_test::model_variable_names;

// Parses formula on the engine as it stands (no release first) and answers
// the status the parse gave, or the message of the fatal report that ended
// the program instead.
struct ParseOutcome {
    std::string status;
    bool program_ended = false;
    std::string report;
};

ParseOutcome parse_keeping_the_engine(std::string& formula, test_support::RecordingBackend& backend) {
    ParseOutcome outcome;
    outcome.status = "?????";
    try {
        engine::parse_expression(formula, model_variable_names(), outcome.status);
    } catch (const platform::ProgramExit&) {
        outcome.program_ended = true;
        const auto boxes = backend.calls_of("messageboxqq");
        if (!boxes.empty()) outcome.report = boxes.back().text;
    }
    return outcome;
}

TEST(EngineStorage, ASecondParseWhileTheTablesAreHeldEndsTheProgram) {
    engine::release_expression();
    test_support::InstalledRecordingBackend backend;
    std::string first = "a*x";
    ASSERT_EQ(parse_keeping_the_engine(first, backend).status, "ok   ");

    std::string second = "B * X";
    const ParseOutcome outcome = parse_keeping_the_engine(second, backend);
    EXPECT_TRUE(outcome.program_ended);
    EXPECT_NE(outcome.report.find(platform::error_text(platform::ErrorAlreadyAllocated)), std::string::npos)
        << outcome.report;
    EXPECT_NE(outcome.report.find("variable_names"), std::string::npos) << outcome.report;
    EXPECT_EQ(second, "b*x  ");  // normalised before the tables were asked for
}

TEST(EngineStorage, AParseAfterAFailedOneIsRefusedToo) {
    engine::release_expression();
    test_support::InstalledRecordingBackend backend;
    std::string first = "(a";
    ASSERT_EQ(parse_keeping_the_engine(first, backend).status, "error");
    std::string second = "a";
    EXPECT_TRUE(parse_keeping_the_engine(second, backend).program_ended);
}

TEST(EngineStorage, ReleaseLetsANewParseFollowWithAFreshStatus) {
    engine::release_expression();
    test_support::InstalledRecordingBackend backend;
    std::string first = "a+";
    ASSERT_EQ(parse_keeping_the_engine(first, backend).status, "error");
    engine::release_expression();
    std::string second = "a-x";
    ASSERT_EQ(parse_keeping_the_engine(second, backend).status, "ok   ");
    const auto values = engine_test::model_values(1, {5});
    EXPECT_EQ(engine::evaluate_expression(values), 4.0);
    EXPECT_EQ(backend.count("messageboxqq"), 0u);
}

// AddressSanitizer reserves more address space than any limit would leave.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(KORVANE_ADDRESS_SANITIZER)
// The address space that the process maps now.
rlim_t mapped_bytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// The token table of a formula of four million operators needs about 1 GB;
// with the address space held to a quarter of that, obtaining it fails.
TEST(EngineStorage, LackOfMemoryEndsTheProgramWithTheFatalReport) {
    engine::release_expression();
    test_support::InstalledRecordingBackend backend;
    std::string formula(4'000'000, '+');
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const rlimit previous = limit;
    limit.rlim_cur = mapped_bytes() + (256u << 20);  // the limit counts what is mapped already
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const ParseOutcome outcome = parse_keeping_the_engine(formula, backend);
    setrlimit(RLIMIT_AS, &previous);
    EXPECT_TRUE(outcome.program_ended);
    EXPECT_NE(outcome.report.find(platform::error_text(platform::ErrorInsufficientMemory)), std::string::npos)
        << outcome.report;
    EXPECT_NE(outcome.report.find("token_list"), std::string::npos) << outcome.report;
}
#endif

}  // namespace
