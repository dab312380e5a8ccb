/*
 * Selects the first font of the chain that can be set, building a specification from each face and
 * its height.
 */
#include "graph/font_chain.hpp"

#include <charconv>
#include <string>

#include "platform/window/graphics.hpp"

namespace graph {

namespace {

// "Arial" with height 16 gives "t'Arial'h16".
std::string font_spec(std::string_view face, int height) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), height).ptr;
    std::string spec = "t'";
    spec.append(face).append("'h").append(digits.data(), end);
    return spec;
}

}  // namespace

void select_font(int height) {
    FaceHeights heights;
    heights.fill(height);
    select_font(heights);
}

void select_font(const FaceHeights& heights) {
    // One index serves both arrays, so heights must follow the order of the chain.
    for (std::size_t face = 0; face < FontChain.size(); ++face) {
        if (platform::setfont(font_spec(FontChain[face], heights[face])) != -1) return;
    }
}

}  // namespace graph
