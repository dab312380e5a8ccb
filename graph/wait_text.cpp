/*
 * Sets font, colour and position first, because outgtext draws with whatever is current.
 */
#include "graph/wait_text.hpp"

#include "graph/font_chain.hpp"
#include "platform/window/graphics.hpp"

namespace graph {

void draw_wait_text(std::string_view text) {
    select_font(LargeTextHeights);
    platform::setcolor(0);
    platform::moveto(10, 10);
    platform::outgtext(text);
}

}  // namespace graph
