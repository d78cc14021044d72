#pragma once

#include <deque>

#include "engine/core/find.h"
#include "game/common/saturate.h"

// The lists of a record are deques, so that an entry keeps its address when its list grows.

namespace sous {

template <class Entry>
struct FoundEntry {
  Entry& entry;
  bool created;
};

/// The first entry with that key; when there is none, a default entry with the key is appended.
template <class Entry, class Key, class Wanted>
FoundEntry<Entry> FindOrAppend(std::deque<Entry>& list, Key Entry::* key, const Wanted& wanted) {
  if (Entry* found = FindFirst(list, key, wanted)) return {*found, false};
  Entry& entry = list.emplace_back();
  entry.*key = wanted;
  return {entry, true};
}

/// Adds one to the `Amount` that is counted under the key.
template <class Entry, class Key, class Wanted>
void CountUnder(std::deque<Entry>& list, Key Entry::* key, const Wanted& wanted) {
  AddSaturating(FindOrAppend(list, key, wanted).entry.Amount);
}

/// 0 when nothing is counted under the key.
template <class Entry, class Key, class Wanted>
int AmountUnder(const std::deque<Entry>& list, Key Entry::* key, const Wanted& wanted) {
  const Entry* found = FindFirst(list, key, wanted);
  return found ? found->Amount : 0;
}

}  // namespace sous
