/*
 * Checks that the mathematics error hook shows one message box and then ends the program with
 * status 0. Most cases go through report, which calls the hook directly under a recording backend
 * and turns the ProgramExit it throws into a HookOutcome; message_for builds the text to compare
 * with. The last test instead installs the hook and lets a failing function reach it.
 */
#include "shell/math_error_hook.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/windows1252.hpp"
#include "platform/window/process.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

namespace math = platform::math;

struct HookOutcome {
    test_support::RecordedCall box;
    std::int16_t return_code = 0;
    // Stays -1 when the hook returns without throwing, so a comparison with 0 also proves that the
    // program was ended.
    int exit_status = -1;
};

// Calls the hook as the mathematics library would and catches the end of the
// program.
HookOutcome report(std::string_view name, std::int16_t name_length, std::int32_t error_kind) {
    test_support::InstalledRecordingBackend backend;
    math::MathErrorRecord record;
    record.error_kind = error_kind;
    record.argument_type = math::DoublePrecisionArgument;
    HookOutcome outcome;
    try {
        // return_code is handed over by reference, so the value that the hook sets before it
        // throws is still there after the catch.
        shell::math_error_hook(name, name_length, record, outcome.return_code);
    } catch (const platform::ProgramExit& exit) {
        outcome.exit_status = exit.status;
    }
    const auto boxes = backend.calls_of("messageboxqq");
    // EXPECT, since ASSERT needs a function that returns void; the run therefore goes on after a
    // failure and front() needs the check for an empty list.
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) outcome.box = boxes.front();
    EXPECT_EQ(backend.exit_status(), 0);
    return outcome;
}

std::string message_for(std::string_view name, std::string_view kind_line) {
    // The name goes in as it is, while the fixed text and the kind line are converted from UTF-8.
    // For "log" the first line ends in "- log - " and the kind follows on an indented second line.
    return platform::cp1252("Aconteceu um erro!  Função - ") + std::string(name) + " - \n       " +
           platform::cp1252(kind_line);
}

TEST(MathErrorHook, ShowsTheFunctionAndTheKindThenEndsWithStatusZero) {
    const struct {
        std::int32_t error_kind;
        const char* kind_line;
    } cases[] = {
        {math::DomainError, "Erro:  Domínio do argumento"},
        {math::Singularity, "Erro:  Singularidade no argumento"},
        {math::Overflow, "Erro:  Overflow"},
        {math::Underflow, "Erro:  Underflow"},
        {math::TotalLossOfPrecision, "Erro:  Perda de precisão"},
        {math::PartialLossOfPrecision, "Erro:  Perda de precisão"},
    };
    for (const auto& c : cases) {
        // The name comes padded with blanks; length 3 cuts it to "log", and padding left in would
        // break the comparison.
        const HookOutcome outcome = report("log       ", 3, c.error_kind);
        EXPECT_EQ(outcome.box.text, message_for("log", c.kind_line)) << c.error_kind;
        EXPECT_EQ(outcome.box.detail, platform::cp1252("Atenção"));
        EXPECT_EQ(outcome.box.numbers, std::vector<long>{48});
        EXPECT_EQ(outcome.return_code, 1);
        EXPECT_EQ(outcome.exit_status, 0);
    }
}

TEST(MathErrorHook, AnotherKindShowsTheFirstLineAlone) {
    // Values outside the six kinds above: the name is dropped along with the kind line, yet the
    // program still ends.
    for (std::int32_t kind : {0, 7, -1}) {
        const HookOutcome outcome = report("exp", 3, kind);
        EXPECT_EQ(outcome.box.text, "Aconteceu um erro!");
        EXPECT_EQ(outcome.exit_status, 0);
    }
}

TEST(MathErrorHook, TakesAsManyCharactersOfTheNameAsItsLengthSays) {
    EXPECT_EQ(report("sqrt", 0, math::DomainError).box.text, message_for("", "Erro:  Domínio do argumento"));
    // A negative length counts as zero: the name is empty but its separators stay in the message.
    EXPECT_EQ(report("sqrt", -4, math::DomainError).box.text, message_for("", "Erro:  Domínio do argumento"));
    EXPECT_EQ(report("log10", 3, math::Singularity).box.text, message_for("log", "Erro:  Singularidade no argumento"));
    // A length beyond the name that was handed over takes the whole name.
    EXPECT_EQ(report("sind", 40, math::DomainError).box.text, message_for("sind", "Erro:  Domínio do argumento"));
}

// Installed in the library's slot, the hook receives the name that the
// failing function reports under.
TEST(MathErrorHook, EndsTheProgramWhenAnInstalledFunctionFails) {
    test_support::InstalledRecordingBackend backend;
    math::install_math_error_hook(shell::math_error_hook);
    int exit_status = -1;
    try {
        math::nint(std::numeric_limits<double>::quiet_NaN());
    } catch (const platform::ProgramExit& exit) {
        exit_status = exit.status;
    }
    // Taken out before the first ASSERT, which would leave the test at once and keep the hook
    // installed for later tests.
    math::install_math_error_hook(nullptr);
    EXPECT_EQ(exit_status, 0);
    const auto boxes = backend.calls_of("messageboxqq");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message_for("nint", "Erro:  Domínio do argumento"));
}

}  // namespace
