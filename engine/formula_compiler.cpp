#include "engine/formula_compiler.hpp"

#include <bit>
#include <cstdint>

#include "platform/files/io_status.hpp"
#include "platform/files/list_items.hpp"
#include "platform/text/fixed_text.hpp"

namespace engine {

namespace {

bool is_operator_token(std::string_view token) {
    return token == "+" || token == "-" || token == "*" || token == "/" || token == "^" || token == "(" ||
           token == ")";
}

// What a number token leaves in its target when the free-format read takes
// no value from it (a lone ","): a NaN that no reading produces.
constexpr std::uint64_t NoValueBits = 0x7ff4'0000'dead'0001;

// The seven levels share the cursor and the program under construction.
class FormulaCompiler {
public:
    explicit FormulaCompiler(EngineState& state) : state_(state) {}

    // sum = product { ("+" | "-") product }
    void compile_sum() {
        compile_left_associative(&FormulaCompiler::compile_product, {'+', Opcode::Add}, {'-', Opcode::Subtract},
                                 state_.pending_add_ops, state_.add_op_depth);
    }

    // product = signed { ("*" | "/") signed }
    void compile_product() {
        compile_left_associative(&FormulaCompiler::compile_signed, {'*', Opcode::Multiply}, {'/', Opcode::Divide},
                                 state_.pending_mul_ops, state_.mul_op_depth);
    }

    // signed = [ "-" | "+" ] power   (one sign, looser than the power)
    void compile_signed() {
        if (current() == "-") {
            advance();
            compile_power();
            emit(Opcode::Negate);
        } else if (current() == "+") {
            advance();
            compile_power();
        } else {
            compile_power();
        }
    }

    // power = call [ "^" call ]   (one exponent, without a sign)
    void compile_power() {
        compile_call();
        if (current() == "^") {
            advance();
            compile_call();
            emit(Opcode::Power);
        }
    }

    // call = function-name primary | primary
    void compile_call() {
        if (const auto function = function_opcode(current())) {
            advance();
            compile_primary();
            emit(*function);
        } else {
            compile_primary();
        }
    }

    // primary = "(" sum ")" | operand   (a ")" may not be followed by "(")
    void compile_primary() {
        if (current() != "(") {
            compile_operand();
            return;
        }
        advance();
        compile_sum();
        if (current() != ")") {
            set_error();
            return;
        }
        guarded_advance();
        if (current() == "(") set_error();
    }

    // operand = variable-name | number
    void compile_operand() {
        const std::string_view token = current();
        if (token.empty() || is_operator_token(token)) {
            set_error();
            return;
        }
        for (std::int32_t k = 0; k < state_.name_count; ++k) {
            if (platform::compare_strings(token, state_.variable_names[k].view())) {
                emit(push_variable(k + 1));
                guarded_advance();
                return;
            }
        }
        double value = std::bit_cast<double>(NoValueBits);
        if (platform::read_list_from_text(token, {&value}, platform::Blanks::BlanksOnly) != platform::StatusOk ||
            std::bit_cast<std::uint64_t>(value) == NoValueBits) {
            set_error();
            return;
        }
        state_.program.constant_pool[state_.program.constant_count++] = value;
        emit(Opcode::PushConstant);
        guarded_advance();
    }

private:
    struct BinaryOperator {
        char symbol;
        Opcode code;
    };

    // level = next { (first | second) next }, left-associative; each operator
    // waits on its stack while its right operand is compiled.
    void compile_left_associative(void (FormulaCompiler::*compile_next)(), BinaryOperator first,
                                  BinaryOperator second, std::vector<char>& pending, std::int32_t& depth) {
        (this->*compile_next)();
        while (current().size() == 1 && (current().front() == first.symbol || current().front() == second.symbol)) {
            pending[depth++] = current().front();
            advance();
            (this->*compile_next)();
            emit(pending[--depth] == first.symbol ? first.code : second.code);
        }
    }

    std::string_view current() const { return state_.current_token; }

    void advance() {
        ++state_.token_position;
        state_.current_token = state_.token_position < state_.token_count
                                   ? state_.token_list[state_.token_position].trimmed()
                                   : std::string_view{};
    }

    // At the last token the cursor stays there.
    void guarded_advance() {
        if (state_.token_position + 1 < state_.token_count) advance();
    }

    void emit(Opcode code) { state_.program.opcodes[state_.program.code_length++] = code; }

    void set_error() { state_.expression_status.assign(StatusError); }

    EngineState& state_;
};

}  // namespace

void compile_formula(EngineState& state) { FormulaCompiler(state).compile_sum(); }

}  // namespace engine
