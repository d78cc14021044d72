#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>

namespace sous {

/// The first entry whose member (or other projection) equals `key`, or none.
template <std::ranges::range List, class Projection, class Key>
auto* FindFirst(List& list, Projection projection, const Key& key) {
  const auto found = std::ranges::find_if(
      list, [&](const auto& entry) { return std::invoke(projection, entry) == key; });
  return found == std::ranges::end(list) ? nullptr : std::addressof(*found);
}

}  // namespace sous
