#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/list.hpp>

namespace sous {

/// An enumeration declared with `BOOST_DEFINE_ENUM_CLASS` or `BOOST_DESCRIBE_ENUM`.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <NamedEnum E>
inline constexpr int kEnumCount = boost::mp11::mp_size<boost::describe::describe_enumerators<E>>();

/// Whether the value is one of the members; a stored number need not be.
template <NamedEnum E>
bool IsEnumMember(E value) {
  return boost::describe::enum_to_string(value, nullptr) != nullptr;
}

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  E value{};
  if (!boost::describe::enum_from_string(std::string(name).c_str(), value)) return std::nullopt;
  return value;
}

}  // namespace sous
