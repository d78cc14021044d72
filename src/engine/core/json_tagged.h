#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"
#include "engine/core/type_name.h"

namespace sous {

/// The member by which an object of a polymorphic asset names its class.
inline constexpr std::string_view kClassTag = "class";

/// Reads `{"class": "Circle", "radius": 2}` as a new object of whichever of `Classes` is named.
template <DescribedClass... Classes, class Base>
  requires(std::derived_from<Classes, Base> && ...)
void ReadTagged(const JsonReader& reader, std::shared_ptr<Base>& target) {
  const auto name = reader.Member(kClassTag).As<std::string>();
  const auto readAs = [&]<class Class>() {
    if (name != TypeName<Class>()) return false;
    auto object = std::make_shared<Class>();
    reader.ReadMembers(*object, kClassTag);
    target = std::move(object);
    return true;
  };
  reader.Require((readAs.template operator()<Classes>() || ...), kClassTag, "unknown class");
}

}  // namespace sous
