#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sous {

/// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Beside the running program, or where an installation puts it. Throws `FatalError` for neither.
std::filesystem::path FindAssetFolder();

}  // namespace sous
