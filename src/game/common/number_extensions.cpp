/*
 * Converts and rounds numbers, with most results passing through `Int(float)` for its rounding and
 * limits.
 */
#include "game/common/number_extensions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <boost/algorithm/string/trim.hpp>

#include "engine/ui/text.h"
#include "game/common/parse_number.h"

namespace sous {

int NumberExtensions::Millisecond(float seconds) { return Int(std::floor(seconds * 1000)); }

int NumberExtensions::Int(float value) {
  // `clamp` would let NaN through, and casting that to `int` is undefined.
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped as `double`, because a `float` cannot hold 2147483647 and would round it up out of
  // range.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

int NumberExtensions::Int(const Text& label) {
  const auto value = ParseNumber<float>(boost::trim_copy(label.GetText()));
  if (!value) throw std::invalid_argument(label.GetText() + " is no number");
  return Int(*value);
}

int NumberExtensions::Round(int dividend, int divisor) {
  // 5 / 2 gives 2 and 7 / 2 gives 4.
  return Int(static_cast<float>(dividend) / static_cast<float>(divisor));
}

int NumberExtensions::Percent(float fraction) { return Int(fraction * 100); }

float NumberExtensions::RoundTo(float value, int digits) {
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

}  // namespace sous
