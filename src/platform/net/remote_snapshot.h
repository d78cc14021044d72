#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sous {

/// The values of one answer of a remote-configuration server, by key. It never changes once made,
/// so the HTTP client's thread may read it while the frames hold it.
class RemoteSnapshot {
 public:
  /// Or what is wrong with the answer. A value that is no text reads as its JSON.
  static std::variant<RemoteSnapshot, std::string> Parse(std::string body);

  /// What it was made of.
  const std::string& Body() const { return body; }
  /// In order.
  const std::vector<std::string>& Keys() const { return keys; }
  /// Empty for a key that it does not have.
  std::string Find(std::string_view key) const;

  bool HasValuesOf(const RemoteSnapshot& other) const {
    return keys == other.keys && values == other.values;
  }

 private:
  std::string body;
  std::vector<std::string> keys;
  /// Of each key, at its place.
  std::vector<std::string> values;
};

using SharedSnapshot = std::shared_ptr<const RemoteSnapshot>;

}  // namespace sous
