#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sous {

/// The read-only files that ship with the game.
class Content {
 public:
  virtual ~Content() = default;

  /// A file of the content folder; none when it is missing or unreadable.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// The same for the application's own folder, which holds the content folder.
  virtual std::optional<std::string> ReadFromApplicationFolder(std::string_view path) const = 0;
  /// A text compiled into the program; none when there is no such text.
  virtual std::optional<std::string_view> BuiltInText(std::string_view name) const = 0;

  virtual std::string ApplicationVersion() const = 0;
};

}  // namespace sous
