#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace sous {

/// None unless the whole text is one number that a `T` holds. An integer may be given a base.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
  T value{};
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), value, base...);
  if (error != std::errc() || stop != text.end()) return std::nullopt;
  return value;
}

}  // namespace sous
