#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace sous {

/// Draws from the shared generator.
struct RandomExtensions {
  /// Both ends are included.
  static int Rand(int min, int max) { return Random::Shared().RangeInclusive(min, max); }
  static float Rand(float min, float max) { return Random::Shared().Range(min, max); }

  /// Throws `std::out_of_range` for an empty array.
  template <std::ranges::random_access_range Array>
  static const auto& Rand(const Array& array) {
    if (std::ranges::empty(array)) throw std::out_of_range("There is nothing to draw from");
    return array[Random::Shared().Range(0, static_cast<int>(std::ranges::size(array)))];
  }

  /// An element that differs from `avoided`; none when the list has no such element.
  template <std::ranges::random_access_range List, class T = std::ranges::range_value_t<List>>
  static std::optional<T> Rand(const List& list, const std::ranges::range_value_t<List>& avoided) {
    if (std::ranges::empty(list)) LogError("<color=red> IList is empty </color>");
    if (std::ranges::count(list, avoided) == std::ranges::ssize(list)) return std::nullopt;
    while (true) {
      if (const T& drawn = Rand(list); drawn != avoided) return drawn;
    }
  }
};

}  // namespace sous
