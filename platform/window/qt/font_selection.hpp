#pragma once

// The QFont that a font spec selects. The spec's height is the height of the
// character cell, ascent plus descent, in pixels: the face is drawn at the
// largest whole pixel size whose cell is no taller. A width is the average
// character width at that size, reached by stretching the face.

#include <QFont>
#include <optional>

#include "platform/window/qt/font_spec.hpp"

namespace platform::qt {

// The spec's face, or the application's when it names none, on the
// installed family that draws it; nothing when no installed family does.
std::optional<QFont> font_of_spec(const FontSpec& spec);

}  // namespace platform::qt
