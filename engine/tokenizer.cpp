#include "engine/tokenizer.hpp"

#include <cstddef>
#include <cstdint>

#include "engine/engine_state.hpp"
#include "engine/engine_storage.hpp"
#include "engine/formula_compiler.hpp"
#include "platform/text/fixed_text.hpp"

namespace engine {

namespace {

bool is_letter(char c) { return c >= 'a' && c <= 'z'; }
bool is_number_starter(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// A blank or an operator character ends a name or a number.
bool ends_token(char c) {
    switch (c) {
    case ' ': case '+': case '-': case '*': case '/': case '^': case '(': case ')':
        return true;
    default:
        return false;
    }
}

// The text up to its last non-blank character; a position after its end
// reads as a blank.
class ScanText {
public:
    explicit ScanText(std::string_view text) : text_(platform::trim_string(text)) {}

    std::size_t length() const { return text_.size(); }
    char at(std::size_t position) const { return position < text_.size() ? text_[position] : platform::Blank; }
    std::string_view part(std::size_t begin, std::size_t end) const {
        return text_.substr(begin, (end < text_.size() ? end : text_.size()) - begin);
    }

    // End (exclusive) of the token that starts at begin. A name or a number
    // takes every character up to a blank or an operator character; a number
    // whose last character is "e" or "d" takes the next one whatever it is
    // ("1.5e-3", "2d+1", "2e(x"). Any other character is a token by itself.
    std::size_t token_end(std::size_t begin) const {
        const char first = at(begin);
        const bool number = is_number_starter(first);
        if (!number && !is_letter(first)) return begin + 1;
        std::size_t end = begin + 1;
        while (!ends_token(at(end)) || (number && (at(end - 1) == 'e' || at(end - 1) == 'd'))) ++end;
        return end;
    }

private:
    std::string_view text_;
};

// Calls visit with each token of the text, in text order.
template <typename Visit>
void for_each_token(const ScanText& text, Visit visit) {
    for (std::size_t position = 0; position < text.length();) {
        const std::size_t end = text.token_end(position);
        visit(text.part(position, end));
        position = end;
    }
}

std::int32_t count_tokens(const ScanText& text) {
    std::int32_t count = 0;
    for_each_token(text, [&](std::string_view) { ++count; });
    return count;
}

// Stores the tokens; answers whether "(" and ")" tokens are equally many.
bool store_tokens(const ScanText& text, std::vector<Token>& tokens) {
    std::int32_t opening = 0;
    std::int32_t closing = 0;
    std::size_t index = 0;
    for_each_token(text, [&](std::string_view token) {
        tokens[index++].assign(token);
        if (token == "(") ++opening;
        if (token == ")") ++closing;
    });
    return opening == closing;
}

}  // namespace

void tokenize_and_compile(std::string_view formula) {
    EngineState& state = engine_state();
    const ScanText text(formula);

    state.token_count = count_tokens(text);
    const auto table_size = static_cast<std::size_t>(state.token_count);
    obtain_table(state.token_list, table_size, "token_list");

    if (!store_tokens(text, state.token_list)) {
        state.expression_status.assign(StatusError);
        return;
    }

    state.token_position = 0;
    state.current_token = state.token_count > 0 ? state.token_list[0].trimmed() : std::string_view{};
    state.add_op_depth = 0;
    state.mul_op_depth = 0;
    state.program.constant_count = 0;
    state.program.code_length = 0;
    obtain_table(state.pending_add_ops, table_size, "pending_add_ops");
    obtain_table(state.pending_mul_ops, table_size, "pending_mul_ops");
    obtain_table(state.program.constant_pool, table_size, "constant_pool");
    obtain_table(state.value_stack, table_size, "value_stack");
    obtain_table(state.program.opcodes, table_size, "opcodes");
    compile_formula(state);
}

}  // namespace engine
