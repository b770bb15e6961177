// The board dump that ends every drop's trace, as the tests count it: an empty line and eight
// rows for the board, then the same for each side's attack counts.
#pragma once

#include <cstddef>

namespace pieces::testing {

inline constexpr std::size_t DUMP_LINES = 27;

}  // namespace pieces::testing
