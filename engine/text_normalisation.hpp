#pragma once

// The normalisation that a formula text goes through before it is tokenised.

#include <span>

namespace engine {

// Every ASCII capital lowered and every "**" replaced by "^", working from
// the left ("***" gives "^*", "****" gives "^^"); the text after a
// replacement moves left and blanks fill the end. Nothing else changes.
void lower_case_and_power(std::span<char> text);

// Removes every blank (code 32) in place: the other characters keep their
// order from the first position on, blanks fill the rest.
void remove_blanks(std::span<char> text);

}  // namespace engine
