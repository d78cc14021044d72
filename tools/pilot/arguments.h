#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "engine/device/clock.h"
#include "game/common/parse_number.h"

namespace sous {

// What cannot be read throws `std::invalid_argument`, whose text names `what` was expected.

template <class T>
T ParseWithin(std::string_view text, std::string_view what, T min, T max) {
  const auto number = ParseNumber<T>(text);
  if (number && *number >= min && *number <= max) return *number;
  throw std::invalid_argument(fmt::format("{} must be a number from {} to {}", what, min, max));
}

DateTime ParseTime(std::string_view text);

/// The words of a command's line, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest.empty(); }
  std::string_view Word(std::string_view what);
  /// All that is left, with the spaces in it.
  std::string_view Rest(std::string_view what);
  template <class T>
  T Number(std::string_view what, T min, T max) {
    return ParseWithin(Word(what), what, min, max);
  }
  /// Throws when words are left over. A command calls this before it changes anything.
  void End() const;

 private:
  std::string_view Take(std::size_t length, std::string_view what);

  std::string_view rest;
};

}  // namespace sous
