#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include "engine/core/json_reader.h"

namespace sous {

/// The counterpart of `JsonReader`: members in their described order, enumerators as numbers.
/// It appends to the text without building a document, which a long score history makes too slow.
template <class T>
void WriteJson(const T& source, std::string& text) {
  if constexpr (std::is_enum_v<T> || std::same_as<T, int>) {
    const fmt::format_int digits(static_cast<int>(source));
    text.append(digits.data(), digits.size());
  } else if constexpr (std::is_floating_point_v<T>) {
    // JSON has no word for infinity or NaN, and one such number would make a whole save unreadable.
    text += std::isfinite(source) ? boost::json::serialize(boost::json::value(source)) : "null";
  } else if constexpr (std::is_integral_v<T> || std::same_as<T, std::string>) {
    text += boost::json::serialize(boost::json::value(source));
  } else if constexpr (std::same_as<T, Vec2i> || std::same_as<T, Vec2>) {
    WriteJson(source.x, text.append(R"({"x":)"));
    WriteJson(source.y, text.append(R"(,"y":)"));
    text += '}';
  } else if constexpr (requires { source.has_value(); }) {
    WriteJson(source.value_or(typename T::value_type{}), text);
  } else if constexpr (DescribedClass<T>) {
    text += '{';
    boost::mp11::mp_for_each<DescribedMembers<T>>([&](auto member) {
      if (text.back() != '{') text += ',';
      text.append("\"").append(member.name).append("\":");
      WriteJson(source.*member.pointer, text);
    });
    text += '}';
  } else {
    text += '[';
    for (const auto& element : source) {
      if (text.back() != '[') text += ',';
      WriteJson(element, text);
    }
    text += ']';
  }
}

template <class T>
std::string ToJson(const T& source) {
  std::string text;
  WriteJson(source, text);
  return text;
}

}  // namespace sous
