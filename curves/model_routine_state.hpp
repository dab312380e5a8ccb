#pragma once

// Internal to the curves library: what the model routine keeps for the whole
// run, the user's formula as it handed it to the engine and whether the
// engine holds it compiled. Only the model routine and the library's test
// reset (curves/testing/) include this header.

#include <array>
#include <cstdint>

#include "engine/expression_engine.hpp"
#include "platform/text/fixed_text.hpp"

namespace curves {

using FormulaText = platform::FixedText<engine::FormulaLength>;

struct ModelRoutine {
    int point_index = 0;
    int formula_compiled = 0;
    std::int32_t formula_code = 0;
    std::int32_t band_range_code = 0;
    FormulaText user_formula;
    std::array<engine::VariableName, 9> model_variable_names{
        engine::VariableName("x"), engine::VariableName("x1"), engine::VariableName("a"),
        engine::VariableName("b"), engine::VariableName("c"), engine::VariableName("d"),
        engine::VariableName("e"), engine::VariableName("f"), engine::VariableName("g"),
    };
    platform::FixedText<engine::StatusLength> parse_status;
    std::array<double, 9> variable_values{};
};

// The one instance, for the whole run.
ModelRoutine& model_routine_state();

}  // namespace curves
