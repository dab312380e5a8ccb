#pragma once

// The one place where the system's Windows-1252 texts become Qt's Unicode
// texts and back.

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString from_windows1252(std::string_view text);
std::string to_windows1252(const QString& text);

// The text up to its first character code 0, or the whole text without one.
std::string_view until_nul(std::string_view text);

}  // namespace platform::qt
