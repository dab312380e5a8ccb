/*
 * Checks how the program ends: exit_program closes the registered items, tells the backend the
 * status and then throws ProgramExit so that the stack unwinds. OpenThing stands for an open file,
 * registering in its constructor and writing its name to a log when closed, so the log shows which
 * items were closed and in what order. The last test covers sleepqq, which the recording backend
 * only adds up.
 */
#include "platform/window/process.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/recording_backend.hpp"

namespace {

// Something open that records its closes and unregisters itself on close,
// as an open file does.
class OpenThing : public platform::CloseOnExit {
public:
    explicit OpenThing(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
        platform::register_close_on_exit(*this);
    }
    // Also runs for an item that close_on_exit has already unregistered, so unregistering twice
    // must be harmless.
    ~OpenThing() { platform::unregister_close_on_exit(*this); }

    void close_on_exit() noexcept override {
        // The item leaves the registry while it is being closed, so the closing loop has to cope
        // with its list shrinking under it.
        log_.push_back(name_);
        platform::unregister_close_on_exit(*this);
    }

    // A failing operation of the thing itself ends the program from inside it.
    [[noreturn]] void fail() { platform::exit_program(0); }

private:
    // Held by reference, so the log must outlive the item; the tests declare the vector first.
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(ExitProgram, ClosesEveryRegisteredItemTellsTheBackendAndUnwinds) {
    test_support::InstalledRecordingBackend backend;
    std::vector<std::string> closed;
    OpenThing first(closed, "first");
    OpenThing second(closed, "second");
    try {
        platform::exit_program(3);
        FAIL() << "exit_program returned";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 3);
    }
    // The item registered last is closed first.
    EXPECT_EQ(closed, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(backend.exit_status(), 3);
    ASSERT_EQ(backend.calls().size(), 1u);
    EXPECT_EQ(backend.calls()[0].op, "program_exiting");
}

TEST(ExitProgram, RunsFromInsideARegisteredItemAndClosesEachItemOnce) {
    test_support::InstalledRecordingBackend backend;
    std::vector<std::string> closed;
    {
        OpenThing file(closed, "file");
        // The exception passes through a member function of an item that has just been closed; the
        // object itself lives on until the end of the block.
        EXPECT_THROW(file.fail(), platform::ProgramExit);
        platform::close_all_registered();
    }
    platform::close_all_registered();
    EXPECT_EQ(closed, std::vector<std::string>{"file"});
}

TEST(ExitProgram, AnItemClosedAndDestroyedBeforeTheEndIsNotTouched) {
    test_support::InstalledRecordingBackend backend;
    std::vector<std::string> closed;
    auto gone = std::make_unique<OpenThing>(closed, "gone");
    OpenThing kept(closed, "kept");
    // The destructor unregisters without logging, so "gone" must not appear below.
    gone.reset();
    EXPECT_THROW(platform::exit_program(0), platform::ProgramExit);
    EXPECT_EQ(closed, std::vector<std::string>{"kept"});
}

TEST(Sleep, ReachesTheBackendWhichNeverWaits) {
    test_support::InstalledRecordingBackend backend;
    std::vector<std::uint32_t> seen;
    backend.on_sleep([&seen](std::uint32_t milliseconds) { seen.push_back(milliseconds); });
    platform::sleepqq(100000);
    platform::sleepqq(500);
    // 100000 + 500, added up without waiting.
    EXPECT_EQ(backend.total_sleep_ms(), 100500u);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{100000, 500}));
    EXPECT_EQ(backend.calls_of("sleepqq").back().numbers, std::vector<long>{500});
}

}  // namespace
