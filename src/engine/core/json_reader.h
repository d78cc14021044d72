#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <boost/describe/members.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/enums.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace sous {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonRules {
  /// Our own files: enumerators go by name, and an unknown member or a bad value is an error.
  Asset,
  /// Saves: enumerators are numbers, known or not. A number beyond its type's range goes as far as
  /// the type does; anything else that does not fit keeps its default.
  Stored,
  /// Values from outside: unknown members pass, but a bad value or enumerator is an error.
  Remote,
};

/// A class listed with `BOOST_DESCRIBE_STRUCT` or `BOOST_DESCRIBE_CLASS`.
template <class T>
concept DescribedClass = boost::describe::has_describe_members<T>::value;

template <DescribedClass T>
using DescribedMembers = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                                  boost::describe::mod_inherited>;

/// Throws `JsonError` when the text is not well formed.
boost::json::value ParseJson(std::string_view text);

/// Reads one JSON value into described classes, lists and plain values. Members that the JSON
/// lacks or sets to null stay as they are. Any other type takes part by overloading
/// `void ReadJson(const JsonReader&, T&)`. A described class that has
/// `void Validate(const JsonReader&) const` is asked once its members are read. Readers borrow from
/// one another: never keep one.
class JsonReader {
 public:
  JsonReader(const boost::json::value& value, JsonRules rules) : value(value), rules(rules) {}

  /// Throws `JsonError` naming the path to this value.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Fails unless `sound`, naming that member of this object whether the JSON has it or not.
  void Require(bool sound, std::string_view member, std::string_view problem) const;

  template <class T>
  T As() const {
    T target{};
    Read(target);
    return target;
  }

  template <class T>
  void Read(T& target) const {
    if constexpr (requires { ReadJson(*this, target); }) {
      try {
        ReadJson(*this, target);
      } catch (const FatalError& missingAsset) {
        Fail(missingAsset.what());
      }
    } else if constexpr (NamedEnum<T>) {
      ReadEnum(target);
    } else if constexpr (DescribedClass<T>) {
      ReadMembers(target);
    } else {
      ReadList(target);
    }
  }

  /// `tag` names one further member that is no error, such as the one that chose the class.
  template <DescribedClass T>
  void ReadMembers(T& target, std::string_view tag = {}) const {
    for (const auto& [key, json] : Object()) {
      bool known = !tag.empty() && key == tag;
      const JsonReader member(*this, json, key, 0);
      boost::mp11::mp_for_each<DescribedMembers<T>>([&](auto described) {
        if (key != described.name) return;
        known = true;
        if (!json.is_null()) member.TryRead(target.*described.pointer);
      });
      if (!known && rules == JsonRules::Asset) member.Fail("unknown member");
    }
    if constexpr (requires { target.Validate(*this); }) target.Validate(*this);
  }

  /// Fails when this is no object or lacks the member.
  JsonReader Member(std::string_view key) const;
  JsonReader Element(std::size_t position) const;
  const boost::json::value& Value() const { return value; }
  JsonRules Rules() const { return rules; }

 private:
  JsonReader(const JsonReader& parent, const boost::json::value& value, std::string_view key,
             std::size_t index)
      : value(value), rules(parent.rules), parent(&parent), key(key), index(index) {}

  const boost::json::object& Object() const;
  const boost::json::array& Array() const;
  std::string Path() const;

  template <class T>
  bool TryRead(T& target) const {
    try {
      Read(target);
      return true;
    } catch (const JsonError&) {
      if (rules != JsonRules::Stored) throw;
      return false;
    }
  }

  template <NamedEnum E>
  void ReadEnum(E& target) const {
    const std::optional<E> read =
        rules == JsonRules::Asset ? EnumFromName<E>(As<std::string>()) : static_cast<E>(As<int>());
    if (!read || (rules == JsonRules::Remote && !IsEnumMember(*read))) Fail("unknown enumerator");
    target = *read;
  }

  template <class List>
  void ReadList(List& target) const {
    List list;
    for (std::size_t position = 0; position < Array().size(); ++position) {
      typename List::value_type element{};
      if (Element(position).TryRead(element)) list.push_back(std::move(element));
    }
    target = std::move(list);
  }

  const boost::json::value& value;
  JsonRules rules;
  const JsonReader* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;
};

void ReadJson(const JsonReader& reader, bool& target);
void ReadJson(const JsonReader& reader, int& target);
void ReadJson(const JsonReader& reader, float& target);
void ReadJson(const JsonReader& reader, std::string& target);
/// Pairs are objects with the members `x` and `y`.
void ReadJson(const JsonReader& reader, Vec2& target);
void ReadJson(const JsonReader& reader, Vec2i& target);

template <class T>
void ReadJson(const JsonReader& reader, std::optional<T>& target) {
  target = reader.As<T>();
}

/// A new `T` with what the text holds. Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, JsonRules rules) {
  return JsonReader(ParseJson(text), rules).As<T>();
}

}  // namespace sous
