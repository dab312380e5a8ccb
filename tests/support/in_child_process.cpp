/*
 * Forks, runs the body in the child under an alarm, and turns the way the child ended into a gtest
 * result in the parent.
 */
#include "tests/support/in_child_process.hpp"

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

void expect_in_child_within(std::chrono::seconds limit, const std::function<void()>& body) {
    // Empties the stdio buffers first; the child would otherwise inherit pending output and print
    // it again.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "no child process";
    if (child == 0) {
        ::alarm(static_cast<unsigned>(limit.count()));
        body();
        // Flushed by hand, because _exit does not flush stdio.
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        ADD_FAILURE() << "the case did not end within " << limit.count() << " s";
    } else if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the case was ended by signal " << WTERMSIG(status);
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the case failed in its child process (see above)";
    }
}

}  // namespace test_support
