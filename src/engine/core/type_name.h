#pragma once

#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace sous {

/// The name of a class without its namespace.
template <class T>
std::string TypeName() {
  const std::string qualified = boost::core::demangle(typeid(T).name());
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace sous
