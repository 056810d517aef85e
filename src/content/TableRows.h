#pragma once

#include <array>
#include <cstddef>

namespace content {

/// A table keyed by a count (one row per mode, per language): the rows as a `std::array`,
/// failing to build when there are more or fewer than `Count`, where a plain array would
/// fill a missing row with zeros.
template <typename Row, std::size_t Count, std::size_t Given>
constexpr std::array<Row, Count> exactRows(const Row (&rows)[Given]) {
    static_assert(Given == Count, "the table needs exactly one row per key");
    std::array<Row, Count> table{};
    for (std::size_t i = 0; i < Count; ++i) {
        table[i] = rows[i];
    }
    return table;
}

} // namespace content
