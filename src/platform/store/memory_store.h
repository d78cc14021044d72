#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/device/store.h"

namespace sous {

using StoredValue = std::variant<std::string, int>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// A store that lasts as long as this object does, and the base of the one that lasts longer.
class MemoryStore : public Store {
 public:
  bool HasKey(std::string_view key) const final { return Find(key) != nullptr; }
  std::optional<std::string> GetString(std::string_view key) const final;
  std::optional<int> GetInt(std::string_view key) const final;
  void SetString(std::string_view key, std::string value) final { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int value) final { Set(key, value); }
  void Commit() override;
  SaveFault Fault() const override { return SaveFault::None; }

  /// What a game that was killed now would find at its next start, but for the kept texts that
  /// have not been read.
  const StoredValues& Committed() const { return committed; }
  /// Of what a game that was killed now would find, the value under the key, or none.
  const StoredValue* FindCommitted(std::string_view key) const;

 protected:
  /// A value that lasts but has not been read, which this reads.
  virtual const StoredValue* FindUnread(std::string_view /*key*/) const { return nullptr; }

  StoredValues committed;
  StoredValues pending;

 private:
  void Set(std::string_view key, StoredValue value);
  const StoredValue* Find(std::string_view key) const;
  template <class T>
  std::optional<T> Get(std::string_view key) const;
};

}  // namespace sous
