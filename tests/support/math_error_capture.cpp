/*
 * Collects math-error reports through a plain hook function, which reaches the one living capture
 * by the two file-level variables below. The constructor sets them before it installs the hook,
 * and the destructor removes the hook before it clears the pointer.
 */
#include "tests/support/math_error_capture.hpp"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/math/math_functions.hpp"

namespace test_support {

namespace {

MathErrorCapture::Reaction active_reaction;
std::vector<MathErrorReport>* active_reports = nullptr;

void capturing_hook(std::string_view name, std::int16_t& name_length, platform::math::MathErrorRecord& record,
                    std::int16_t& return_code) {
    const std::size_t length = name_length < 0 ? 0 : static_cast<std::size_t>(name_length);
    active_reports->push_back({std::string(name.substr(0, length)), record.error_kind, record.argument1_double()});
    return_code = 1;
    // The report is already stored, so it outlives the throw.
    if (active_reaction == MathErrorCapture::Reaction::EndComputation) throw MathComputationEnded{};
    // The exponent is the number of earlier reports: the third gives 10^2 = 100. After clear() the
    // answers start at 1 again.
    record.set_result(std::pow(10.0, static_cast<double>(active_reports->size() - 1)));
}

}  // namespace

MathErrorCapture::MathErrorCapture(Reaction reaction) : reaction_(reaction) {
    if (active_reports != nullptr) throw std::logic_error("a math-error capture is already installed");
    active_reaction = reaction_;
    active_reports = &reports_;
    platform::math::install_math_error_hook(capturing_hook);
}

MathErrorCapture::~MathErrorCapture() {
    platform::math::install_math_error_hook(nullptr);
    active_reports = nullptr;
}

}  // namespace test_support
