#pragma once

// The texts dialog (resource 101), which lets the user edit the seven graph
// texts, and the texts file that it writes on OK.

#include <array>
#include <string>
#include <string_view>

#include "graph/graph_texts.hpp"
#include "platform/window/dialogs.hpp"

namespace graph {

inline constexpr int TextsDialogId = 101;
// The characters that OK keeps of each field but the function text, which
// keeps FunctionTextLength.
inline constexpr std::size_t EditedTextLength = 112;

// The texts-dialog controls of the graph texts, in record order.
inline constexpr std::array<int, GraphTextCount> TextControlIds{1000, 1001, 1002, 1005, 1009, 1010, 1011};

// "Korvane - Graph 2D (Legenda)": the edit boxes of the seven texts, OK and
// Cancel.
const platform::DialogTemplate& texts_dialog_template();

// The texts dialog pass: offers the texts of the texts file, each after one
// blank; on OK rewrites the file from the fields, reads it back and draws the
// text block again. Sets the menu states of the canvas width either way.
void run_texts_dialog();

// The characters that OK kept of a field without the blank that the dialog
// offered before each text: a first blank is left out.
std::string_view without_offered_blank(std::string_view kept);

// Rewrites "NOMES" at names_file_path from the kept characters of the seven
// fields: each between double quotes, without its first blank; writes
// nothing when the file cannot be opened.
void write_edited_names_file(const std::array<std::string, GraphTextCount>& kept_texts);

}  // namespace graph
