/*
 * Provides two lazy sequences, a shuffle and a padded pairwise merge, that do their work while
 * being iterated. Each `begin()` makes an iterator that holds the state of its walk, and the end
 * is a sentinel that the iterator compares itself with. Shuffle iterators own a copy of the
 * elements but share the generator, while merge iterators point back into their sequence.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace sous {

/// A Fisher-Yates shuffle that draws one element at a time. Every walk over it copies the source
/// anew and comes out in a new order.
template <std::ranges::view Source>
class ShuffledSequence {
 public:
  class Iterator {
   public:
    using value_type = std::ranges::range_value_t<Source>;
    using difference_type = std::ptrdiff_t;

    Iterator(const Source& source, std::shared_ptr<Random> rng)
        : buffer(std::ranges::begin(source), std::ranges::end(source)), rng(std::move(rng)) {}

    const value_type& operator*() const {
      Draw();
      return buffer[position];
    }
    Iterator& operator++() {
      // Draws even if the element was never read. Otherwise the one standing here would be skipped
      // for good, since later draws only reach places further on.
      Draw();
      ++position;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t /*end*/) const { return position == Count(); }

   private:
    int Count() const { return static_cast<int>(buffer.size()); }

    /// Put off until the element is needed, so that taking k elements costs k draws.
    void Draw() const {
      // `drawn` is the last place that was settled, so reading an element twice neither changes it
      // nor uses up another random number.
      if (std::exchange(drawn, position) == position) return;
      // The upper bound is exclusive. With A, B, C at position 0, a draw of 2 swaps to C, B, A and
      // yields C; the next draw picks between B and A.
      std::swap(buffer[position], buffer[rng->Range(position, Count())]);
    }

    // Mutable because the const `operator*` may have to draw first.
    mutable std::vector<value_type> buffer;
    mutable int drawn = -1;
    int position = 0;
    std::shared_ptr<Random> rng;
  };

  ShuffledSequence(Source source, std::shared_ptr<Random> rng)
      : source(std::move(source)), rng(std::move(rng)) {}

  Iterator begin() const { return {source, rng}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  Source source;
  // Shared by all walks, so each one continues the generator where the last draw left it.
  std::shared_ptr<Random> rng;
};

/// Combines two sequences pair by pair, padding the shorter one.
template <std::ranges::view First, std::ranges::view Second, class T, class Operation>
class MergedSequence {
 public:
  class Iterator {
   public:
    using value_type = std::invoke_result_t<const Operation&, const T&, const T&>;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(const MergedSequence& merged)
        : merged(&merged), first(merged.first.begin()), second(merged.second.begin()) {}

    value_type operator*() const {
      // Merging 1, 2, 3 with 10 by addition and a padding of 0 gives 11, 2, 3.
      return std::invoke(merged->operation, HasFirst() ? *first : merged->padding,
                         HasSecond() ? *second : merged->padding);
    }
    Iterator& operator++() {
      // An exhausted side stays at its end, as stepping past it would be undefined.
      if (HasFirst()) ++first;
      if (HasSecond()) ++second;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t /*end*/) const { return !HasFirst() && !HasSecond(); }

   private:
    bool HasFirst() const { return first != merged->first.end(); }
    bool HasSecond() const { return second != merged->second.end(); }

    // Not owned: the sequence must outlive its iterators and stay where it is.
    const MergedSequence* merged;
    std::ranges::iterator_t<const First> first;
    std::ranges::iterator_t<const Second> second;
  };

  MergedSequence(First first, Second second, T padding, Operation operation)
      : first(std::move(first)),
        second(std::move(second)),
        padding(std::move(padding)),
        operation(std::move(operation)) {}

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  First first;
  Second second;
  T padding;
  Operation operation;
};

}  // namespace sous
