#pragma once

// Directory names that the system gives but that a Windows-1252 text cannot
// hold as they stand: the start directories that the files layer's and the
// start-up's tests run in.

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace test_support {

struct UnspelledDirectoryName {
    const char* label;
    const char* name;
};

inline constexpr std::array<UnspelledDirectoryName, 7> UnspelledDirectoryNames{{
    {"LettersWindows1252Lacks", "ajuste_ł✓"},
    {"Cyrillic", "данные"},
    {"Greek", "δεδομένα"},
    {"Chinese", "中文"},
    {"NotUtf8", "ajuste_\xFF\xFE"},
    {"TrailingBlank", "ajuste "},
    {"LackedLetterAndTrailingBlank", "ajuste_ł "},
}};

// Names the parameterised tests by the label.
inline std::string unspelled_name_label(const ::testing::TestParamInfo<UnspelledDirectoryName>& info) {
    return info.param.label;
}

}  // namespace test_support
