#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/common/lazy_sequences.h"

namespace sous {

/// The elements of any sequence, a lazy one included.
template <std::ranges::input_range Sequence>
auto ToVector(Sequence&& sequence) {
  std::vector<std::ranges::range_value_t<Sequence>> list;
  std::ranges::copy(std::forward<Sequence>(sequence), std::back_inserter(list));
  return list;
}

/// The lazy sequences take over a temporary source and borrow any other.
struct ListExtensions {
  template <std::ranges::viewable_range Sequence>
  static auto ShuffleIterator(Sequence&& source, std::shared_ptr<Random> rng) {
    return ShuffledSequence(std::views::all(std::forward<Sequence>(source)), std::move(rng));
  }

  /// Lazy, with a generator of its own.
  template <std::ranges::viewable_range Sequence>
  static auto Shuffle(Sequence&& source) {
    return ShuffleIterator(std::forward<Sequence>(source),
                           std::make_shared<Random>(Random::Fresh()));
  }

  /// Throws `std::invalid_argument` naming the argument that is missing.
  template <std::ranges::range Sequence>
  static auto Shuffle(const Sequence* source, std::shared_ptr<Random> rng) {
    if (!source) throw std::invalid_argument("source");
    if (!rng) throw std::invalid_argument("rng");
    return ShuffleIterator(*source, std::move(rng));
  }

  /// In place.
  template <std::ranges::random_access_range List>
  static List& ShuffleList(List& list, Random& rng = Random::Shared()) {
    for (int left = static_cast<int>(std::ranges::size(list)); left > 1; --left) {
      std::ranges::swap(list[rng.Range(0, left)], list[left - 1]);
    }
    return list;
  }

  /// Shuffles `list` in place and appends it to `target`.
  template <class List, class Target>
  static Target& ShuffleNewList(List& list, Target& target) {
    std::ranges::copy(ToVector(ShuffleList(list)), std::back_inserter(target));
    return target;
  }

  /// Each element's own `Clone()`.
  template <std::ranges::range List>
  static auto Clone(const List& list) {
    return ToVector(list | std::views::transform([](const auto& item) { return item.Clone(); }));
  }

  /// An array of any number of dimensions.
  template <std::ranges::range Array, class T>
  static void Fill(Array& array, const T& value) {
    for (auto&& element : array) {
      if constexpr (std::assignable_from<decltype(element), const T&>) {
        element = value;
      } else {
        Fill(element, value);
      }
    }
  }

  /// Lazy, and as long as the longer sequence: the other is padded with `defaultValue`.
  template <std::ranges::viewable_range First, std::ranges::viewable_range Second, class T,
            class Operation>
  static auto Merge(First&& first, Second&& second, T defaultValue, Operation operation) {
    return MergedSequence(std::views::all(std::forward<First>(first)),
                          std::views::all(std::forward<Second>(second)), std::move(defaultValue),
                          std::move(operation));
  }
};

}  // namespace sous
