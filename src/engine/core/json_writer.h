#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/serialize.hpp>

#include "engine/core/json_reader.h"

namespace sous {

/// The counterpart of `JsonReader`: members in their described order, enumerators as numbers.
template <class T>
void WriteJson(const T& source, boost::json::value& json) {
  if constexpr (std::is_enum_v<T>) {
    json = static_cast<int>(source);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    json = source;
  } else if constexpr (std::same_as<T, Vec2i> || std::same_as<T, Vec2>) {
    json = {{"x", source.x}, {"y", source.y}};
  } else if constexpr (requires { source.has_value(); }) {
    WriteJson(source.value_or(typename T::value_type{}), json);
  } else if constexpr (DescribedClass<T>) {
    auto& object = json.emplace_object();
    object.reserve(boost::mp11::mp_size<DescribedMembers<T>>());
    boost::mp11::mp_for_each<DescribedMembers<T>>(
        [&](auto member) { WriteJson(source.*member.pointer, object[member.name]); });
  } else {
    auto& array = json.emplace_array();
    array.reserve(source.size());
    for (const auto& element : source) WriteJson(element, array.emplace_back(nullptr));
  }
}

template <class T>
std::string ToJson(const T& source) {
  boost::json::monotonic_resource arena;
  boost::json::value json(&arena);
  WriteJson(source, json);
  return boost::json::serialize(json);
}

}  // namespace sous
