#pragma once

// The graph window's series and tick lists are numbered from 1, as the curve
// files number their points: a list of Count values is an array of Count + 1
// slots whose slot 0 is never used, so that slot i holds value i.

#include <array>
#include <cstddef>

namespace graph {

template <typename T, std::size_t Count>
using OneBased = std::array<T, Count + 1>;

}  // namespace graph
