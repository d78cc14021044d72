#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sous {

/// The nearest number that an `int` holds.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

/// Coins, stock, counters and scores stop at the end of their range instead of wrapping round.
constexpr void AddSaturating(int& total, std::int64_t amount = 1) {
  total = Saturate(total + amount);
}

}  // namespace sous
