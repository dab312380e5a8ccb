#pragma once

// Obtaining the engine's tables. A table is obtained once, with its final
// size; lack of memory ends the program with the platform's fatal error
// report, which names the table that could not be obtained.

#include <cstddef>
#include <new>
#include <string_view>
#include <vector>

#include "platform/files/io_status.hpp"

namespace engine {

template <typename Entry>
void obtain_table(std::vector<Entry>& table, std::size_t entry_count, std::string_view table_name) {
    try {
        table.resize(entry_count);
    } catch (const std::bad_alloc&) {
        platform::report_fatal_error(platform::ErrorInsufficientMemory, table_name);
    }
}

}  // namespace engine
