#pragma once

// The system's texts are Windows-1252. Literals with accented letters are
// written in the sources as UTF-8 and converted once with cp1252(); the Qt
// backend converts to and from Unicode at its edge.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Windows-1252. A character that has no Windows-1252 code becomes '?',
// and so does each byte of a malformed UTF-8 sequence.
std::string utf8_to_windows1252(std::string_view utf8);

// The same conversion, but nullopt when any character has no Windows-1252
// code or the text is not well-formed UTF-8 (for names that must convert
// both ways unchanged).
std::optional<std::string> utf8_to_windows1252_exact(std::string_view utf8);

// Windows-1252 to UTF-8. The five codes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number.
std::string windows1252_to_utf8(std::string_view text);

// Short form for literals: cp1252("Título").
inline std::string cp1252(std::string_view utf8_literal) { return utf8_to_windows1252(utf8_literal); }

}  // namespace platform
