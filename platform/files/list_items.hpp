#pragma once

// The items of a free-format (list-directed) read or write.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A text target of a read: receives one value, cut to its length or padded
// with blanks.
struct TextTarget {
    std::span<char> chars;
};

// What one read takes values into. A span takes as many values as it holds.
using ListItem = std::variant<std::int32_t*, float*, double*, std::span<std::int32_t>, std::span<float>,
                              std::span<double>, TextTarget>;

// What one write puts out.
using WriteItem = std::variant<std::int32_t, float, double, std::string_view>;

// What separates values as a blank does. Files and dialog fields take the
// tab as a blank; the user's formula knows only the blank, so that a tab
// there stays a character of its number.
enum class Blanks { BlanksAndTabs, BlanksOnly };

// Free-format read rules, on a sequence of records:
// - the read starts at the beginning of the record after the last one used;
// - values are separated by blanks, tabs, commas or record ends; empty
//   records are passed over; the rest of the record of the last value is
//   not read;
// - a text in double quotes keeps its blanks, "" stands for one quote, and
//   it may continue over record ends (a record end adds nothing; a doubled
//   quote must stand within one record); when the closing quote is followed
//   by anything but a separator, the rest of its record is not read and the
//   next value starts on the next record. A text without quotes ends at a
//   blank, tab, comma, slash or record end;
// - a number is what parse_real_token / parse_integer_token take; a quoted
//   value is never a number. Repeat counts ("3*1.0") are not read as such:
//   the value does not convert;
// - two commas in a row (or a comma first) give a null value: the item keeps
//   what it held. A lone "," therefore gives its item a null value and the
//   read succeeds;
// - a slash ends the read: the remaining items keep what they held, and the
//   read succeeds. A lone "/" takes no value and succeeds;
// - the read fails with StatusEndOfFile when the records end before every
//   item has a value (also inside a quoted text), or with ErrorListSyntax at
//   a value that does not convert to its item. Items before the failing one
//   keep the values read. After a failure the next read starts after the
//   record where it failed.
class ListReader {
public:
    explicit ListReader(std::span<const std::string> records, std::size_t next_record = 0,
                        Blanks blanks = Blanks::BlanksAndTabs)
        : records_(records), next_record_(next_record), blanks_(blanks) {}

    // One read statement; answers the status.
    int read(std::initializer_list<ListItem> items);

    // Index of the record that the next read starts on.
    std::size_t next_record() const { return next_record_; }

private:
    std::span<const std::string> records_;
    std::size_t next_record_;
    Blanks blanks_;
};

// A free-format read from a text variable (one record).
int read_list_from_text(std::string_view text, std::initializer_list<ListItem> items,
                        Blanks blanks = Blanks::BlanksAndTabs);

// A free-format write: one record beginning with a blank, then the items'
// fields (see list_field).
std::string format_list(std::initializer_list<WriteItem> items);

}  // namespace platform
