/*
 * Keeps new values in pending until Commit moves them to committed. Lookups go through pending,
 * then committed, then FindUnread, so the newest value wins.
 */
#include "platform/store/memory_store.h"

#include <utility>

namespace sous {

template <class T>
std::optional<T> MemoryStore::Get(std::string_view key) const {
  // A missing key and a value of the other type both give no value, since get_if answers null for
  // either.
  const T* value = std::get_if<T>(Find(key));
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> MemoryStore::GetString(std::string_view key) const {
  return Get<std::string>(key);
}

std::optional<int> MemoryStore::GetInt(std::string_view key) const { return Get<int>(key); }

void MemoryStore::Commit() {
  for (auto& [key, value] : pending) committed.insert_or_assign(key, std::move(value));
  pending.clear();
}

void MemoryStore::Set(std::string_view key, StoredValue value) {
  // The game saves whole records, often unchanged, and those need not wait for the disk.
  const StoredValue* present = Find(key);
  // The comparison is with the newest value: with 5 committed and 7 pending, setting 5 still
  // replaces the 7.
  if (!present || *present != value) pending.insert_or_assign(std::string(key), std::move(value));
}

const StoredValue* MemoryStore::Find(std::string_view key) const {
  const auto found = pending.find(key);
  return found != pending.end() ? &found->second : FindCommitted(key);
}

const StoredValue* MemoryStore::FindCommitted(std::string_view key) const {
  const auto found = committed.find(key);
  return found != committed.end() ? &found->second : FindUnread(key);
}

}  // namespace sous
