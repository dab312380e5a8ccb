#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/files/field_formats.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/list_items.hpp"
#include "platform/text/fixed_text.hpp"

namespace platform {

namespace {

constexpr char Quote = '"';
constexpr char Comma = ',';
constexpr char Slash = '/';


// One value of the record sequence as it stands, before conversion.
struct RawValue {
    std::string text;
    bool quoted = false;
};

// What stands where the next item takes its value.
enum class NextItem { Value, Null, Slash, EndOfFile };

// Walks the records of one read: separators, null values, the slash and the
// values themselves.
class ListScanner {
public:
    ListScanner(std::span<const std::string> records, std::size_t record, Blanks blanks)
        : records_(records), record_(record), blanks_(blanks) {}

    // Passes blanks, record ends and the one comma that may separate the
    // previous value from the next; a further comma is a null value.
    NextItem find_next_item() {
        while (reach_character()) {
            const char c = records_[record_][position_];
            if (is_blank(c)) {
                ++position_;
            } else if (c == Comma) {
                ++position_;
                if (!separator_due_) return NextItem::Null;
                separator_due_ = false;
            } else if (c == Slash) {
                return NextItem::Slash;
            } else {
                return NextItem::Value;
            }
        }
        return NextItem::EndOfFile;
    }

    // Takes the value that find_next_item found; answers the status.
    int take_value(RawValue& value) {
        separator_due_ = true;
        value.quoted = records_[record_][position_] == Quote;
        if (value.quoted) return take_quoted(value.text);
        const std::string& record = records_[record_];
        const std::size_t start = position_;
        while (position_ < record.size() && !ends_unquoted_value(record[position_])) ++position_;
        value.text.assign(record, start, position_ - start);
        return StatusOk;
    }

    // The record after the last one used.
    std::size_t next_record() const { return std::min(record_ + 1, records_.size()); }

private:
    bool is_blank(char c) const { return c == ' ' || (c == '\t' && blanks_ == Blanks::BlanksAndTabs); }
    bool ends_unquoted_value(char c) const { return is_blank(c) || c == Comma || c == Slash; }

    // "It""s" -> It"s; a record end inside the quotes adds nothing. What
    // follows the closing quote without a separator is passed over up to the
    // record end: "abc"x -> abc.
    int take_quoted(std::string& text) {
        ++position_;
        while (reach_character()) {
            const std::string& record = records_[record_];
            const char c = record[position_++];
            if (c != Quote) {
                text += c;
            } else if (position_ < record.size() && record[position_] == Quote) {
                text += Quote;
                ++position_;
            } else {
                if (position_ < record.size() && !ends_unquoted_value(record[position_])) position_ = record.size();
                return StatusOk;
            }
        }
        return StatusEndOfFile;
    }

    // Passes record ends up to the next character; false when the records
    // end first.
    bool reach_character() {
        while (record_ < records_.size() && position_ >= records_[record_].size()) {
            ++record_;
            position_ = 0;
        }
        return record_ < records_.size();
    }

    std::span<const std::string> records_;
    std::size_t record_;
    Blanks blanks_;
    std::size_t position_ = 0;
    bool separator_due_ = false;  // a value was taken and no comma after it yet
};

// A single target: a scalar item, or one element of a span item.
using ScalarTarget = std::variant<std::int32_t*, float*, double*, TextTarget>;

// Stores a value into its target; false when it does not convert. A quoted
// value converts only to a text.
bool store(const ScalarTarget& target, const RawValue& value) {
    return std::visit(
        [&value](auto destination) {
            using Destination = decltype(destination);
            if constexpr (std::is_same_v<Destination, TextTarget>) {
                assign_string(destination.chars, value.text);
                return true;
            } else {
                using Number = std::remove_pointer_t<Destination>;
                std::optional<Number> converted;
                if (value.quoted) return false;
                if constexpr (std::is_same_v<Number, std::int32_t>) converted = parse_integer_token(value.text);
                if constexpr (std::is_same_v<Number, float>) converted = parse_single_token(value.text);
                if constexpr (std::is_same_v<Number, double>) converted = parse_real_token(value.text);
                if (converted) *destination = *converted;
                return converted.has_value();
            }
        },
        target);
}

// The outcome of giving one target its value.
constexpr int ReadEnded = 1;  // a slash: the read is over, successfully

int read_into(ListScanner& scanner, const ScalarTarget& target) {
    switch (scanner.find_next_item()) {
        case NextItem::EndOfFile: return StatusEndOfFile;
        case NextItem::Slash: return ReadEnded;
        case NextItem::Null: return StatusOk;
        case NextItem::Value: break;
    }
    RawValue value;
    if (const int status = scanner.take_value(value); status != StatusOk) return status;
    return store(target, value) ? StatusOk : ErrorListSyntax;
}

// Gives every target of the item its value, in order.
int read_item(ListScanner& scanner, const ListItem& item) {
    return std::visit(
        [&scanner](const auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_pointer_v<Target> || std::is_same_v<Target, TextTarget>) {
                return read_into(scanner, target);
            } else {
                for (auto& element : target) {
                    if (const int status = read_into(scanner, &element); status != StatusOk) return status;
                }
                return StatusOk;
            }
        },
        item);
}

}  // namespace

int ListReader::read(std::initializer_list<ListItem> items) {
    ListScanner scanner(records_, next_record_, blanks_);
    int status = StatusOk;
    for (const ListItem& item : items) {
        status = read_item(scanner, item);
        if (status != StatusOk) break;
    }
    next_record_ = scanner.next_record();
    return status == ReadEnded ? StatusOk : status;
}

int read_list_from_text(std::string_view text, std::initializer_list<ListItem> items, Blanks blanks) {
    const std::string record(text);
    ListReader reader(std::span<const std::string>(&record, 1), 0, blanks);
    return reader.read(items);
}

}  // namespace platform
