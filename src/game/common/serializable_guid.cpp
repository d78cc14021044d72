/*
 * Converts a GUID between its bytes, four 32-bit numbers and a text of 32 hexadecimal digits. Both
 * text readers go through ParseHex and differ only in how they treat a bad text: FromHexString
 * falls back to Empty, ReadJson reports a failure.
 */
#include "game/common/serializable_guid.h"

#include <array>
#include <optional>

#include <boost/endian/conversion.hpp>
#include <fmt/core.h>

#include "engine/core/json_reader.h"
#include "game/common/parse_number.h"

namespace sous {
namespace {

// The loops take the parts in this order, which must stay that of the text and of the bytes.
constexpr std::array kParts{&SerializableGuid::Part1, &SerializableGuid::Part2,
                            &SerializableGuid::Part3, &SerializableGuid::Part4};
constexpr std::size_t kPartBytes = sizeof(std::uint32_t);
constexpr std::size_t kPartDigits = 2 * kPartBytes;
constexpr int kHexadecimal = 16;

std::optional<SerializableGuid> ParseHex(std::string_view hex) {
  // The exact length keeps each `substr` below in range and gives each part its full eight digits.
  if (hex.size() != kParts.size() * kPartDigits) return std::nullopt;
  SerializableGuid guid;
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    const std::string_view digits = hex.substr(i * kPartDigits, kPartDigits);
    const auto part = ParseNumber<std::uint32_t>(digits, kHexadecimal);
    if (!part) return std::nullopt;
    guid.*kParts[i] = *part;
  }
  return guid;
}

}  // namespace

SerializableGuid::SerializableGuid(const Guid& guid) {
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    this->*kParts[i] = boost::endian::load_little_u32(guid.begin() + i * kPartBytes);
  }
}

SerializableGuid SerializableGuid::FromHexString(std::string_view hex) {
  return ParseHex(hex).value_or(Empty());
}

std::string SerializableGuid::ToHexString() const {
  // Padding keeps leading zeros, without which ParseHex would refuse the length. The digits show
  // each number's value, not its byte order: first bytes 01 02 03 04 are written as 04030201.
  return fmt::format("{:08X}{:08X}{:08X}{:08X}", Part1, Part2, Part3, Part4);
}

Guid SerializableGuid::ToGuid() const {
  Guid guid{};
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    boost::endian::store_little_u32(guid.begin() + i * kPartBytes, this->*kParts[i]);
  }
  return guid;
}

void ReadJson(const JsonReader& reader, SerializableGuid& guid) {
  const auto read = ParseHex(reader.As<std::string>());
  if (!read) reader.Fail("expected 32 hexadecimal digits");
  guid = *read;
}

}  // namespace sous
