#pragma once

#include <optional>
#include <string_view>

namespace sous {

/// A text that the build compiled into the program, by its file's name, such as "missions.txt".
std::optional<std::string_view> FindBuiltInText(std::string_view name);

}  // namespace sous
