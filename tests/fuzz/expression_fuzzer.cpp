// Any formula text of up to 255 characters (the first 255 bytes of the input) compiles to "ok   " or "error";
// a formula that compiles evaluates without touching storage it does not own.
// No math-error hook is installed, so the functions answer their own results.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/expression_engine.hpp"

namespace {

const std::array<engine::VariableName, 9>& model_variable_names() {
    static const std::array<engine::VariableName, 9> names{
        engine::VariableName("x"), engine::VariableName("x1"), engine::VariableName("a"),
        engine::VariableName("b"), engine::VariableName("c"),  engine::VariableName("d"),
        engine::VariableName("e"), engine::VariableName("f"),  engine::VariableName("g")};
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<char, engine::FormulaLength> formula;
    formula.fill(' ');
    std::memcpy(formula.data(), data, std::min(size, formula.size()));
    std::array<char, engine::StatusLength> status{};

    engine::release_expression();
    engine::parse_expression(formula, model_variable_names(), status);
    const std::string_view outcome(status.data(), status.size());
    if (outcome == "ok   ") {
        const std::array<double, 9> values{0.5, 0.5, 1.0, -2.0, 3.0, 0.25, -0.75, 10.0, 1e-3};
        engine::evaluate_expression(values);
    } else if (outcome != "error") {
        __builtin_trap();
    }
    return 0;
}
