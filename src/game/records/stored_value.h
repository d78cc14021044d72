#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/lexical_cast.hpp>

#include "engine/core/json_writer.h"
#include "engine/device/device.h"
#include "game/records/db_controller.h"

// A text is stored as it is, a number or flag as it is printed, a vector or rotation as the JSON
// list of its components and a record as its JSON object.

namespace sous {

template <class T>
concept VectorOrRotation = requires(T value) { value[T::length() - 1]; };

template <class T>
std::optional<T> DBController::LoadDataByKey(std::string_view key) {
  std::optional<std::string> text = CurrentDevice().store.GetString(key);
  if (!text || text->empty()) return std::nullopt;

  if constexpr (std::same_as<T, std::string>) {
    return text;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return boost::lexical_cast<T>(*text);
  } else if constexpr (VectorOrRotation<T>) {
    const boost::json::value json = ParseJson(*text);
    const JsonReader components(json, JsonRules::Stored);
    T value{};
    for (int index = 0; index < T::length(); ++index) components.Element(index).Read(value[index]);
    return value;
  } else {
    return FromJson<T>(*text, JsonRules::Stored);
  }
}

template <class T>
void DBController::Save(std::string_view key, const T& value) {
  Store& store = CurrentDevice().store;
  if constexpr (std::same_as<T, std::string> || std::is_arithmetic_v<T>) {
    store.SetString(key, boost::lexical_cast<std::string>(value));
  } else if constexpr (VectorOrRotation<T>) {
    boost::json::array components;
    for (int index = 0; index < T::length(); ++index) components.emplace_back(value[index]);
    store.SetString(key, boost::json::serialize(components));
  } else {
    store.SetString(key, ToJson(value));
  }
}

}  // namespace sous
