#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/common/guid.h"

namespace sous {

class JsonReader;

/// A GUID as four numbers, each made of four of its bytes in little-endian order.
struct SerializableGuid {
  SerializableGuid() = default;
  SerializableGuid(std::uint32_t part1, std::uint32_t part2, std::uint32_t part3,
                   std::uint32_t part4)
      : Part1(part1), Part2(part2), Part3(part3), Part4(part4) {}
  SerializableGuid(const Guid& guid);

  static SerializableGuid Empty() { return {}; }
  static SerializableGuid NewGuid() { return RandomGuid(); }
  static std::string NewStringGuid() { return GuidText(RandomGuid()); }
  /// `Empty` for anything but 32 hexadecimal digits.
  static SerializableGuid FromHexString(std::string_view hex);

  std::string ToHexString() const;
  Guid ToGuid() const;
  operator Guid() const { return ToGuid(); }

  bool operator==(const SerializableGuid&) const = default;
  bool Equals(const SerializableGuid& other) const { return *this == other; }
  std::size_t GetHashCode() const { return hash_value(ToGuid()); }

  std::uint32_t Part1 = 0;
  std::uint32_t Part2 = 0;
  std::uint32_t Part3 = 0;
  std::uint32_t Part4 = 0;
};

/// From the text that `ToHexString` gives.
void ReadJson(const JsonReader& reader, SerializableGuid& guid);

struct GuidExtensions {
  static SerializableGuid ToSerializableGuid(const Guid& guid) { return guid; }
  static Guid ToSystemGuid(const SerializableGuid& guid) { return guid; }
};

}  // namespace sous
