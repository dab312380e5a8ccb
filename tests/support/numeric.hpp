#pragma once

// Comparisons of doubles for tests: NaN equals NaN, and the same bits are
// demanded where a result is exact.

#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace test_support {

// Same value, NaN matching NaN and -0.0 told apart from 0.0.
inline ::testing::AssertionResult same_double(double expected, double actual) {
    if ((std::isnan(expected) && std::isnan(actual)) ||
        std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << " but got " << actual;
}

// Distance in units of the last place between two finite doubles of the
// same sign (a large number otherwise).
inline std::uint64_t ulp_distance(double left, double right) {
    if (std::isnan(left) || std::isnan(right)) return std::isnan(left) && std::isnan(right) ? 0 : UINT64_MAX;
    if (left == right) return 0;
    if (std::signbit(left) != std::signbit(right)) return UINT64_MAX;
    auto a = std::bit_cast<std::int64_t>(left);
    auto b = std::bit_cast<std::int64_t>(right);
    return static_cast<std::uint64_t>(a > b ? a - b : b - a);
}

}  // namespace test_support
