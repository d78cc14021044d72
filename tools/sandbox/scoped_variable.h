#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace sous {

/// Sets an environment variable, or removes it for no value, until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name) {
    if (const char* present = std::getenv(name)) original = present;
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(original); }

 private:
  void Set(const std::optional<std::string>& value) const {
    value ? setenv(name, value->c_str(), /*replace=*/1) : unsetenv(name);
  }

  const char* name;
  std::optional<std::string> original;
};

}  // namespace sous
