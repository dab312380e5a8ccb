/*
 * Keeps one process-wide hook in an atomic slot and, when a function reports an error, packs the
 * argument and its IEEE result into a record, calls the hook and picks the answer. A hook changes
 * the answer only by writing the record and setting a nonzero return code.
 */
#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/math/math_functions.hpp"
#include "platform/math/math_error_report.hpp"

namespace platform::math {

namespace {

std::atomic<MathErrorHook> installed_hook{nullptr};

// The hook receives the name blank-padded to this length, name_length telling
// how many characters count.
constexpr std::size_t ReportedNameLength = 16;

}  // namespace

double MathErrorRecord::argument1_double() const {
    double value = 0.0;
    std::memcpy(&value, argument1, sizeof value);
    return value;
}

void MathErrorRecord::set_result(double value) { std::memcpy(result_value, &value, sizeof value); }

void install_math_error_hook(MathErrorHook hook) { installed_hook.store(hook); }

MathErrorHook installed_math_error_hook() { return installed_hook.load(); }

double report_math_error(std::string_view name, MathErrorKind kind, double argument, double result) {
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // changes the slot in between.
    const MathErrorHook hook = installed_hook.load();
    if (hook == nullptr) return result;

    MathErrorRecord record;
    record.error_kind = kind;
    record.argument_type = DoublePrecisionArgument;
    std::memcpy(record.argument1, &argument, sizeof argument);
    // Stored before the call, so a hook that sets a return code but leaves the record alone still
    // yields the IEEE result.
    record.set_result(result);

    char padded[ReportedNameLength];
    std::memset(padded, ' ', sizeof padded);
    // A name beyond 16 characters is cut; "sqrt" gives length 4, followed by twelve blanks.
    const std::size_t length = std::min(name.size(), sizeof padded);
    std::memcpy(padded, name.data(), length);
    auto name_length = static_cast<std::int16_t>(length);
    std::int16_t return_code = 0;

    hook(std::string_view(padded, sizeof padded), name_length, record, return_code);
    if (return_code == 0) return result;
    double answered = 0.0;
    std::memcpy(&answered, record.result_value, sizeof answered);
    return answered;
}

}  // namespace platform::math
