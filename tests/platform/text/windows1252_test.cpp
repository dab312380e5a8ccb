/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Every byte
 * survives the round trip, including the codes that Windows-1252 leaves undefined, which map to
 * the control character of the same number. Towards Windows-1252 there are two forms: one puts
 * question marks for what it cannot convert, the exact one gives no value at all.
 */
#include "platform/text/windows1252.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodeCase {
    unsigned char code;
    const char* utf8;
};

// The range where Windows-1252 differs from Latin-1, its undefined codes,
// and Latin-1 letters.
const CodeCase Codes[] = {
    {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x85, "…"}, {0x8A, "Š"}, {0x8C, "Œ"},
    {0x8E, "Ž"}, {0x91, "‘"}, {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x96, "–"},
    {0x97, "—"}, {0x99, "™"}, {0x9A, "š"}, {0x9C, "œ"}, {0x9F, "Ÿ"}, {0x81, "\xC2\x81"},
    {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"}, {0xA0, "\xC2\xA0"},
    {0xE7, "ç"}, {0xE3, "ã"}, {0xCD, "Í"}, {0xFF, "ÿ"}, {0x41, "A"},
};

TEST(Windows1252, EveryTableCodeConvertsBothWays) {
    for (const CodeCase& code : Codes) {
        const std::string byte(1, static_cast<char>(code.code));
        EXPECT_EQ(platform::windows1252_to_utf8(byte), code.utf8) << int(code.code);
        EXPECT_EQ(platform::utf8_to_windows1252(code.utf8), byte) << int(code.code);
    }
}

TEST(Windows1252, AllBytesRoundTrip) {
    std::string all;
    // Starts at 0, so the conversions must go by the string's length and not stop at a null byte.
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(platform::utf8_to_windows1252(platform::windows1252_to_utf8(all)), all);
    EXPECT_EQ(platform::utf8_to_windows1252_exact(platform::windows1252_to_utf8(all)), all);
}

TEST(Windows1252, LiteralsOfTheSystem) {
    // A hex escape takes in every hex digit after it. These work because t, o and n are none; a
    // following a to f would need a split literal.
    EXPECT_EQ(platform::cp1252("Título"), "T\xEDtulo");
    EXPECT_EQ(platform::cp1252("Extrapolação"), "Extrapola\xE7\xE3o");
    EXPECT_EQ(platform::cp1252("Frequência"), "Frequ\xEAncia");
}

TEST(Windows1252, UnmappableAndMalformedBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* expected;
    };
    const Case cases[] = {
        {"\xC2\x80", "?"},                 // U+0080 has no code: 0x80 is the euro sign
        {"\xE4\xB8\xAD", "?"},             // a CJK character
        {"\xF0\x9F\x98\x80", "?"},         // beyond the basic plane
        {"\x80x", "?x"},                   // stray continuation byte
        {"\xC3", "?"},                     // truncated
        {"\xC0\xAF", "??"},                // overlong
        {"\xED\xA0\x80", "???"},           // surrogate
        {"\xF4\x90\x80\x80", "????"},      // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::utf8_to_windows1252(c.utf8), c.expected) << c.utf8;
        EXPECT_FALSE(platform::utf8_to_windows1252_exact(c.utf8).has_value()) << c.utf8;
    }
}

}  // namespace
