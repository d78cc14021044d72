#pragma once

#include <memory>
#include <vector>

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

/// The records of a polymorphic list that pass the test, in order.
template <class Record, class Test>
auto SelectSettings(std::vector<std::shared_ptr<Record>> list, Test test) {
  std::erase_if(list, [&test](const auto& record) { return !test(*record); });
  return list;
}

}  // namespace sous
