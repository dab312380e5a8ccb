/*
 * Builds three dialogs as templates in memory. Small helpers give each kind of control its fixed
 * properties, and each dialog function fills a static template on its first call, then hands out a
 * reference to that same object. Accented text has to pass through cp1252, either inside a helper
 * or where the helper or template is given its text.
 */
#include "graph/dialog_templates.hpp"

#include "platform/text/windows1252.hpp"

namespace graph {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::cp1252;
using platform::DialogTemplate;
using platform::IdCancel;
using platform::IdOk;
using platform::NoControlId;

// Shared by the three templates, so another face or size means checking that captions still fit
// their widths, such as the 172 of the widest check box.
constexpr const char* DialogFace = "MS Sans Serif";
constexpr int DialogPoints = 8;

// Converts the caption itself, so callers pass the source text and must not convert it beforehand.
ControlTemplate check_box(int id, const char* text, int x, int y, int width) {
    return {ControlKind::CheckBox, id, cp1252(text), x, y, width, 10};
}

// The caption goes in unconverted, which suits plain ASCII such as "&Cancelar"; an accented one
// would need cp1252. The & makes the letter after it the access key.
ControlTemplate button(int id, const char* text, int x, int y) {
    return {ControlKind::PushButton, id, text, x, y, 50, 14};
}

ControlTemplate edit_box(int id, int x, int y, int width) { return {ControlKind::EditBox, id, "", x, y, width, 12}; }

// Has no id of its own to be addressed by, and takes its text unconverted, as button does.
ControlTemplate label(const char* text, int x, int y, int width) {
    return {ControlKind::Label, NoControlId, text, x, y, width, 8};
}

ControlTemplate group_box(const char* text, int x, int y, int width, int height) {
    return {ControlKind::GroupBox, NoControlId, cp1252(text), x, y, width, height};
}

ControlTemplate icon(const char* name, int x, int y) { return {ControlKind::Icon, NoControlId, name, x, y, 20, 20}; }

}  // namespace

// The access keys E, F, M, X, L, O and C all differ, so a new control needs another letter. The
// group box leaves a margin of 7 at the right and bottom: 7 + 233 = 240 of 247, and 3 + 125 = 128
// of 135.
const DialogTemplate& fit_options_dialog() {
    static const DialogTemplate resource{
        102,
        "Korvane - Graph 2D (Ajustes)",
        247,
        135,
        DialogFace,
        DialogPoints,
        {
            check_box(ErrorBarsBox, "Incluir Barra de &Erro", 41, 20, 83),
            check_box(BandsBox, "Incluir &Faixas de Confiança e de Predição (95.4%)", 41, 34, 172),
            check_box(FitGridBox, "&Mostrar Grade", 41, 48, 61),
            check_box(ExtrapolateBox, "E&xtrapolar: intervalo e número de pontos", 41, 62, 144),
            check_box(FitColoursBox, "&Linhas: cores diferentes", 41, 76, 96),
            button(IdOk, "&OK", 181, 106),
            button(IdCancel, "&Cancelar", 19, 106),
            group_box("Decisão", 7, 3, 233, 125),
            icon("CHILDICON", 113, 101),
        },
    };
    return resource;
}

// The grid and colour boxes have ids separate from those of the fit dialog, so code that reads the
// answers must use the ids of the dialog it showed.
const DialogTemplate& tool_options_dialog() {
    static const DialogTemplate resource{
        107,
        cp1252("Korvane - Ferramentas: Graph 2D (Opções)"),
        186,
        95,
        DialogFace,
        DialogPoints,
        {
            group_box("Decisão", 6, 3, 173, 85),
            check_box(ToolGridBox, "&Mostrar Grade", 33, 22, 61),
            check_box(ToolColoursBox, "&Linhas: cores diferentes", 33, 36, 91),
            button(IdOk, "&OK", 119, 69),
            button(IdCancel, "&Cancelar", 17, 69),
            icon("FRAMEICON", 81, 60),
        },
    };
    return resource;
}

// Row labels start 2 below their edit box, 20 against 18, which centres text 8 high on a box 12
// high. The boxes start empty, so the code that shows the dialog has to supply any initial values.
// "(de 41 a 500)" is a caption and sets no limit on the field; its 41 equals DefaultCurvePoints.
const DialogTemplate& extrapolation_dialog() {
    static const DialogTemplate resource{
        106,
        cp1252("Korvane - Graph 2D (Extrapolação)"),
        267,
        118,
        DialogFace,
        DialogPoints,
        {
            edit_box(OldStartField, 48, 18, 80),
            edit_box(OldEndField, 173, 18, 80),
            edit_box(NewStartField, 48, 37, 80),
            edit_box(NewEndField, 173, 37, 80),
            edit_box(PointCountField, 104, 64, 49),
            button(IdOk, "&OK", 194, 92),
            button(IdCancel, "&Cancelar", 25, 92),
            group_box("Extrapolação", 7, 3, 253, 108),
            label("Inicial", 12, 31, 19),
            label("Final", 138, 31, 16),
            label("antigo", 25, 20, 20),
            label("novo", 28, 39, 17),
            label("antigo", 149, 20, 20),
            label("novo", 153, 39, 17),
            label("# de pontos =", 58, 66, 44),
            label("(de 41 a 500)", 158, 66, 64),
            icon("CHILDICON", 120, 83),
        },
    };
    return resource;
}

}  // namespace graph
