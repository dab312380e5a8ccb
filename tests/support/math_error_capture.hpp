#pragma once

// A math-error hook for tests that records what the error-reporting
// functions report.

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct MathErrorReport {
    std::string name;
    std::int32_t error_kind = 0;
    double argument = 0.0;
};

// Thrown by the hook when it ends the computation, as the program's own hook
// never returns to the failing function either.
struct MathComputationEnded {};

// Installs the hook for its lifetime; one at a time.
class MathErrorCapture {
public:
    enum class Reaction {
        EndComputation,     // throw MathComputationEnded
        AnswerPowersOfTen,  // the failing function answers 1, 10, 100, ... for the
                            // first, second, third report, so that a result shows
                            // which call reported in which order
    };

    explicit MathErrorCapture(Reaction reaction = Reaction::EndComputation);
    ~MathErrorCapture();
    MathErrorCapture(const MathErrorCapture&) = delete;
    MathErrorCapture& operator=(const MathErrorCapture&) = delete;

    const std::vector<MathErrorReport>& reports() const { return reports_; }
    void clear() { reports_.clear(); }

private:
    Reaction reaction_;
    std::vector<MathErrorReport> reports_;
};

}  // namespace test_support
