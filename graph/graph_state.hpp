#pragma once

// Everything the graph window keeps between its calls: options, plot data,
// the codes of the formula file, the plot frame and the axis scales, the
// graph texts and what they are made from, and the pairs that the range
// check after a rebuild last read.

#include <cstdint>

#include "graph/graph_options.hpp"
#include "graph/graph_texts.hpp"
#include "graph/pair_series.hpp"
#include "graph/plot_data.hpp"
#include "graph/plot_frame.hpp"
#include "platform/text/fixed_text.hpp"

namespace graph {

struct GraphState {
    GraphOptions graph_options;
    PlotData plot_data;
    // The two integers of the formula file's first line, as last read; a
    // non-zero band_range_code makes the prediction bands widen the y range.
    std::int32_t formula_code = 0;
    std::int32_t band_range_code = 0;
    // The description line of the formula file as the tool branch of the
    // full pass last read it.
    platform::FixedText<256> title_line;
    PlotFrame plot_frame;
    AxisScale x_axis;
    AxisScale y_axis;

    GraphTexts graph_texts;
    // The formula file's description line as the full pass read it.
    platform::FixedText<DescriptionLength> description_copy;
    // Its first 100 characters: the default function text.
    platform::FixedText<FunctionTextLength> function_chars;
    CaptionValues caption_values;
    // Set once the user has confirmed the texts dialog in this run: from
    // then on the texts in memory are the user's, and a texts file that
    // cannot be read no longer replaces them with the defaults.
    bool texts_confirmed = false;

    // The range check after a rebuild reads every file into these from slot
    // 1 again: a file's pairs replace those of the file before only as far
    // as it reaches, and what the last check left stays for the next.
    CheckSeries range_check_x{};
    CheckSeries range_check_y{};
};

// The one instance, for the whole run.
GraphState& graph_state();

}  // namespace graph
