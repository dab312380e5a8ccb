#pragma once

// The closing step of every drawing and the block of texts around the plot
// rectangle.

namespace graph {

// Marks the graph as drawn, enables the menus, names the graph item
// "&Texto", reads the texts back from the texts file and draws them; then
// goes on to the texts dialog.
void finish_drawing();

// The seven graph texts around the plot frame, each on an area cleared to
// white first, in the fonts and places of the canvas width; the y label runs
// upward.
void draw_text_block();

}  // namespace graph
