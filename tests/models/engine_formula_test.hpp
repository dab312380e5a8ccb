#pragma once

// A test that compiles a formula in the process's one engine: it starts with
// no formula held and gives the engine's tables back when it ends, so that
// the next test, in whatever order, may compile its own.

#include <gtest/gtest.h>

#include "engine/expression_engine.hpp"

namespace models_test {

template <typename Param>
class EngineFormulaTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { engine::release_expression(); }
    void TearDown() override { engine::release_expression(); }
};

}  // namespace models_test
