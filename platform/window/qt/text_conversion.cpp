/*
 * Converts between Windows-1252 and Qt strings by way of UTF-8, passing explicit lengths rather
 * than relying on a closing 0.
 */
#include "platform/window/qt/text_conversion.hpp"

#include "platform/text/windows1252.hpp"

namespace platform::qt {

QString from_windows1252(std::string_view text) {
    const std::string utf8 = windows1252_to_utf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_windows1252(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8_to_windows1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Without a code 0, find gives npos and substr takes everything.
std::string_view until_nul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace platform::qt
