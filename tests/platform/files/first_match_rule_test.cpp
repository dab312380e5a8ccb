// The name lookup against the rule itself: of the directory's entries that
// spell the name in any letter case, the first in byte order; the name as
// given when there is none. The reference here reads the whole directory
// and knows the letter cases only from its own table.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/directories.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::write_file;

// Every letter of Windows-1252 with its other case, in UTF-8: A-Z, the
// accented letters of Latin-1, and the four of 0x80-0x9F.
std::vector<std::pair<std::string, std::string>> case_pairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        pairs.emplace_back(std::string(1, capital), std::string(1, static_cast<char>(capital + 'a' - 'A')));
    }
    // Each of these letters is two bytes in UTF-8: capital, small, capital, ...
    const std::string accented = "ÀàÁáÂâÃãÄäÅåÆæÇçÈèÉéÊêËëÌìÍíÎîÏïÐðÑñÒòÓóÔôÕõÖöØøÙùÚúÛûÜüÝýÞþŠšŒœŽžŸÿ";
    for (std::size_t at = 0; at < accented.size(); at += 4) pairs.emplace_back(accented.substr(at, 2), accented.substr(at + 2, 2));
    return pairs;
}

// The UTF-8 characters of a text.
std::vector<std::string> characters_of(const std::string& utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

// Every spelling of the name (UTF-8) in any letter case.
std::set<std::string> spellings_of(const std::string& name) {
    static const std::vector<std::pair<std::string, std::string>> pairs = case_pairs();
    std::set<std::string> spellings{""};
    for (const std::string& character : characters_of(name)) {
        std::set<std::string> forms{character};
        for (const auto& [capital, small] : pairs) {
            if (character == capital || character == small) forms = {capital, small};
        }
        std::set<std::string> longer;
        for (const std::string& start : spellings) {
            for (const std::string& form : forms) longer.insert(start + form);
        }
        spellings = std::move(longer);
    }
    return spellings;
}

// The rule by brute force: every entry of the directory read and compared.
fs::path first_match_by_reading_everything(const std::string& name) {
    const fs::path asked(name);
    const fs::path directory = asked.parent_path();
    const std::set<std::string> spellings = spellings_of(asked.filename().string());
    std::optional<std::string> first;
    for (const auto& entry : fs::directory_iterator(directory.empty() ? fs::path(".") : directory)) {
        const std::string entry_name = entry.path().filename().string();
        if (spellings.contains(entry_name) && (!first || entry_name < *first)) first = entry_name;
    }
    return first ? directory / *first : asked;
}

struct LookupCase {
    const char* label;
    std::vector<std::string> entries;  // files, in UTF-8; "dir:" a directory, "link:" a dangling link
    std::vector<std::string> asked;    // spellings that ask, in UTF-8
};

void PrintTo(const LookupCase& lookup, std::ostream* out) { *out << lookup.label; }

void make_entry(const std::string& entry) {
    if (entry.starts_with("dir:")) {
        fs::create_directories(entry.substr(4));
    } else if (entry.starts_with("link:")) {
        fs::create_symlink("nowhere", entry.substr(5));
    } else {
        write_file(entry, "");
    }
}

class FirstMatchRule : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FirstMatchRule, IsTheFirstEntryInByteOrderOfEverySpelling) {
    test_support::TempDirectory directory;
    for (const std::string& entry : GetParam().entries) make_entry(entry);
    for (const std::string& asked : GetParam().asked) {
        EXPECT_EQ(platform::resolve_file_name(platform::cp1252(asked)), first_match_by_reading_everything(asked))
            << asked;
    }
}

// For every letter: its two one-letter spellings side by side (the lowest
// spelling is there), two entries that differ in it and in another letter
// (it is not), and a lone entry in the small case (nor is it); each asked
// in several spellings.
LookupCase every_letter_pair() {
    LookupCase lookup{"EveryLetterPair", {}, {}};
    int index = 0;
    for (const auto& [capital, small] : case_pairs()) {
        const std::string tag = std::to_string(index++) + "_";
        for (const std::string& entry : {tag + capital, tag + small, "two" + tag + capital + "a",
                                         "two" + tag + small + "A", "lone" + tag + small + small}) {
            lookup.entries.push_back(entry);
        }
        for (const std::string& asked : {tag + capital, tag + small, "TWO" + tag + capital + "A",
                                         "two" + tag + small + "a", "LONE" + tag + capital + capital}) {
            lookup.asked.push_back(asked);
        }
    }
    return lookup;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FirstMatchRule,
    ::testing::Values(
        every_letter_pair(),
        LookupCase{"WritersSpellingOnly",
                   {"Predict_sup.dat", "iteste.npa", "results.txt"},
                   {"PREDICT_SUP.DAT", "Predict_sup.dat", "predict_sup.dat", "ITESTE.NPA", "Results.txt"}},
        LookupCase{"LowestSpellingPresent",
                   {"GRAFIC3.DAT", "grafic3.dat", "Grafic3.dat"},
                   {"grafic3.dat", "GRAFIC3.DAT", "gRAFIC3.DAT"}},
        LookupCase{"SmallYWithDiaeresisFirst", {"ÿÿ", "Ÿÿ", "ŸŸ", "ÿŸ"}, {"ŸŸ", "ÿÿ"}},
        LookupCase{"LettersOfTheHighCodes", {"šœžÿ", "ŠŒŽŸ", "Šœžÿ"}, {"ŠŒŽŸ", "šœžÿ", "šŒžŸ"}},
        LookupCase{"CharactersWithoutCase", {"€×ß÷µ.dat", "1+2"}, {"€×ß÷µ.DAT", "1+2"}},
        LookupCase{"ADanglingLinkIsAnEntry", {"link:AVS", "avs"}, {"avs", "Avs"}},
        LookupCase{"ADirectoryIsAnEntry", {"dir:GRAFIC1.DAT", "grafic1.dat"}, {"grafic1.dat"}},
        LookupCase{"OnlyTheLastComponent", {"dir:sub", "sub/Maxmin", "sub/maxmin"}, {"sub/MAXMIN", "sub/maxmin"}},
        LookupCase{"NoEntry", {"deltax.old", "deltaxx", "delta"}, {"DELTAX", "deltax"}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.label; });

}  // namespace

namespace {

// A directory large enough that the lookup keeps an index of it, looked up
// often enough that it does, while entries are created, removed and renamed
// behind the files layer's back, as another program would: every answer is
// still the rule's, and a delete still finds every spelling.
TEST(FirstMatchRule, HoldsWhileOthersChangeALargeDirectory) {
    test_support::TempDirectory directory;
    for (int index = 0; index < 5000; ++index) write_file("unrelated_" + std::to_string(index) + ".dat", "");
    write_file("Predict_sup.dat", "");
    const auto expect_rule = [](const char* moment) {
        for (const std::string asked : {"PREDICT_SUP.DAT", "predict_sup.dat"}) {
            EXPECT_EQ(platform::resolve_file_name(asked), first_match_by_reading_everything(asked))
                << asked << ", " << moment;
        }
    };
    for (int lookup = 0; lookup < 4; ++lookup) expect_rule("unchanged");
    write_file("PREDICT_sup.dat", "");
    expect_rule("a lower spelling created");
    fs::rename("PREDICT_sup.dat", "predict_SUP.dat");
    expect_rule("renamed to a higher one");
    fs::remove("Predict_sup.dat");
    expect_rule("the first removed");
    fs::create_directory("PREDICT_SUP.DAT");
    expect_rule("the lowest spelling made a directory");
    fs::remove("PREDICT_SUP.DAT");
    write_file("Predict_Sup.dat", "");
    EXPECT_EQ(platform::delfilesqq("PREDICT_SUP.DAT"), 2);
    expect_rule("every spelling deleted");
    EXPECT_FALSE(fs::exists("predict_SUP.dat"));
}

}  // namespace
