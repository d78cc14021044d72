/*
 * Wraps a vector behind `int` positions and checks each position before the vector is touched.
 * Insert, RemoveAt and CopyTo share the check in UpTo, while the index operators rely on the
 * vector's own. Contains and Remove build on IndexOf, so they need elements that compare for
 * equality.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/json_reader.h"
#include "game/common/list_extensions.h"

namespace sous::Velm::ListExtension {

/// A list for settings assets. A position outside it throws `std::out_of_range`.
template <class T>
class ReorderableArray {
 public:
  ReorderableArray() = default;
  /// Empty, with room for `length` elements.
  explicit ReorderableArray(std::size_t length) { array.reserve(length); }

  int Count() const { return static_cast<int>(array.size()); }
  int Length() const { return Count(); }
  bool IsReadOnly() const { return false; }

  // A negative index turns into a huge unsigned one, so `at` refuses it too.
  T& operator[](int index) { return array.at(index); }
  const T& operator[](int index) const { return array.at(index); }
  auto begin() const { return array.begin(); }
  auto end() const { return array.end(); }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  /// -1 when the item is not there.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(array, item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  void Add(T item) { array.push_back(std::move(item)); }
  // An index equal to the count is allowed and appends.
  void Insert(int index, T item) { array.insert(begin() + UpTo(index, Count()), std::move(item)); }
  // On an empty list the limit is -1, so index 0 is refused as well.
  void RemoveAt(int index) { array.erase(begin() + UpTo(index, Count() - 1)); }
  /// Removes the first equal element and tells whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void Clear() { array.clear(); }

  template <std::ranges::input_range Sequence>
  void CopyFrom(const Sequence& sequence) {
    // The new vector is complete before it replaces the old one, so the sequence may read from
    // this very list.
    array = ToVector(sequence);
  }
  void CopyTo(std::span<T> target, int index) const {
    // Three elements fit a target of five from index 0, 1 or 2. A target shorter than the list
    // gives a negative limit, so this throws before anything is copied.
    std::ranges::copy(array, target.begin() + UpTo(index, std::ssize(target) - Count()));
  }
  std::vector<T> ToArray() const { return array; }
  std::vector<T> Clone() const { return ToArray(); }

  friend void ReadJson(const JsonReader& reader, ReorderableArray& list) {
    reader.Read(list.array);
  }

 private:
  // `last` is inclusive and signed, because callers may pass a negative limit to refuse every
  // index.
  static int UpTo(int index, std::ptrdiff_t last) {
    if (index < 0 || index > last) throw std::out_of_range("The index lies outside the list");
    return index;
  }

  std::vector<T> array;
};

}  // namespace sous::Velm::ListExtension
