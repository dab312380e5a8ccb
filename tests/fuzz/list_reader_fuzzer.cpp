// Arbitrary bytes as the records of a file, read with free-format reads of
// every kind of item until the records end; also every record as a number
// token and as a fixed E field, and what was read written again. Nothing may
// crash, and the reader must keep its own rules.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/field_formats.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/list_items.hpp"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Records as a file gives them: lines end at LF, a CR before it dropped.
std::vector<std::string> records_of(std::string_view bytes) {
    std::vector<std::string> records;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (end < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        records.emplace_back(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return records;
}

// One free-format read of the kind that selector chooses.
int read_with(platform::ListReader& reader, unsigned selector) {
    std::int32_t integer = 0;
    float single = 0;
    double precise = 0;
    std::array<char, 12> text{};
    std::array<double, 3> row{};
    std::array<float, 2> pair{};
    switch (selector % 6) {
        case 0: return reader.read({&integer});
        case 1: return reader.read({&single});
        case 2: return reader.read({&precise});
        case 3: return reader.read({platform::TextTarget{text}});
        case 4: return reader.read({std::span<double>(row)});
        default: {
            const int status = reader.read({&integer, platform::TextTarget{text}, std::span<float>(pair), &precise});
            // Whatever was read writes again as one record.
            const std::string record = platform::format_list(
                {integer, std::string_view(text.data(), text.size()), pair[0], pair[1], precise});
            require(!record.empty() && record.front() == ' ');
            return status;
        }
    }
}

// A fixed field and a token from the record; values that convert write and
// read back as the same field.
void convert_alone(const std::string& record) {
    (void)platform::parse_integer_token(record);
    (void)platform::parse_single_token(record);
    const std::optional<double> token = platform::parse_real_token(record);
    const std::optional<double> field = platform::read_e_field(record, 7);
    for (const std::optional<double>& value : {token, field}) {
        if (!value || !std::isnormal(*value)) continue;
        const std::string written = platform::format_e(*value, 13, 7);
        require(written.size() == 13);
        const std::optional<double> back = platform::read_e_field(written, 7);
        require(back.has_value());
        require(platform::format_e(*back, 13, 7) == written);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned selector_seed = data[0];
    const std::vector<std::string> records =
        records_of(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    platform::ListReader reader(records);
    for (unsigned selector = selector_seed;; ++selector) {
        const std::size_t before = reader.next_record();
        const int status = read_with(reader, selector);
        require(status == platform::StatusOk || status == platform::StatusEndOfFile ||
                status == platform::ErrorListSyntax);
        require(reader.next_record() <= records.size());
        if (status == platform::StatusEndOfFile) {
            require(reader.next_record() == records.size());
            break;
        }
        require(reader.next_record() > before);
    }
    for (const std::string& record : records) convert_alone(record);
    return 0;
}
