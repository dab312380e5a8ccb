#pragma once

// The seven texts of the graph, their defaults, the texts file "NOMES" that
// carries them from one drawing to the next, and the caption of the fitted
// parameters that the second legend line receives from "results.txt".

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "models/model_library.hpp"
#include "platform/text/fixed_text.hpp"

namespace graph {

inline constexpr std::size_t GraphTextLength = 180;
inline constexpr std::size_t YLabelLength = 80;
inline constexpr std::size_t FunctionFieldLength = 110;
// The characters of the description line that make the function text.
inline constexpr std::size_t FunctionTextLength = 100;
inline constexpr std::size_t DescriptionLength = 256;

// In the order of the records of the texts file.
struct GraphTexts {
    platform::FixedText<GraphTextLength> title_1;
    platform::FixedText<GraphTextLength> title_2;
    platform::FixedText<GraphTextLength> legend_1;
    platform::FixedText<GraphTextLength> legend_2;
    platform::FixedText<GraphTextLength> x_label;
    platform::FixedText<YLabelLength> y_label;
    platform::FixedText<FunctionFieldLength> function_text;
};

// The parameter values read from "results.txt": the first seven, and how
// many values the file held.
struct CaptionValues {
    std::array<float, models::MaxParameters> values{};
    std::int32_t count = 0;
};

inline constexpr std::size_t GraphTextCount = 7;

// The fields of the texts, in record order.
std::array<std::span<char>, GraphTextCount> text_fields(GraphTexts& texts);

// The texts that stand when the texts file cannot be read: "Título",
// blank, "Legenda", blank, "Eixo X (Ux)", "Frequência" when the full pass
// found a histogram's description line or else "Eixo Y (Uy)", blank.
GraphTexts default_texts();

// "A=" and the first value in E10.4, then ";  B=" ... ";  G=" each followed
// by its value: 2.5 and -0.125 give "A=0.2500E+01;  B=-.1250E+00".
std::string parameter_caption(const CaptionValues& caption_values);

// A record of the texts file: the text between double quotes, a quote
// within it doubled so that it reads back as it stands.
std::string quoted_record(std::string_view text);

// The step of the full pass that prepares the texts: the formula file's
// codes, function text and description, the second legend line from
// "results.txt", and the default texts file.
void prepare_texts();

// Writes the default texts to "NOMES" at names_file_path; writes nothing
// when the file cannot be opened.
void write_default_names_file();

// Reads the seven texts back from "NOMES"; a failed read leaves its field as
// it was. Answers the status of the open when it fails, otherwise that of
// the seventh read.
int read_names_file();

}  // namespace graph
