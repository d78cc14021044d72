#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sous {

/// In bytes: enough for a name, and short enough for a line of the log.
constexpr std::size_t kLongestOutsideText = 60;
/// In bytes: enough for a line of a table as a person writes it.
constexpr std::size_t kLongestOutsideLine = 200;
/// In bytes: as long as the system lets a path be, for a path is told whole.
constexpr std::size_t kLongestPath = 4096;

/// What a line of the log may show of a text that comes from outside, such as a name in a file:
/// the text itself when it is short, plain and not empty, else in quotes, escaped to stay on one
/// line, and cut short after `longest` bytes with its length told.
std::string OutsideText(std::string_view text, std::size_t longest = kLongestOutsideText);
/// A path is outside text, be it only for a folder named in a variable of the system.
std::string OutsidePath(const std::filesystem::path& path);

}  // namespace sous
