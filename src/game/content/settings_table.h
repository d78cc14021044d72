#pragma once

#include "engine/core/find.h"
#include "engine/core/log.h"

namespace sous {

/// Like `FindFirst`, for a table that ought to hold the key: a miss is logged.
template <class List, class Projection, class Key>
auto* FindSetting(List& list, Projection projection, const Key& key) {
  auto* entry = FindFirst(list, projection, key);
  if (!entry) LogWarning("Mismatch data");
  return entry;
}

/// One member of the entry that `FindSetting` gives; an empty value on a miss.
template <class List, class Projection, class Key, class Value, class Entry>
Value FindSettingValue(const List& list, Projection projection, const Key& key,
                       Value Entry::* member) {
  const Entry* entry = FindSetting(list, projection, key);
  return entry ? entry->*member : Value();
}

}  // namespace sous
