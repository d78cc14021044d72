/*
 * Implements Content over one folder fixed at construction; built-in texts and the version do not
 * depend on it.
 */
#pragma once

#include <filesystem>

#include "engine/device/content.h"

namespace sous {

/// The game's files as they lie on the disk.
class FolderContent : public Content {
 public:
  explicit FolderContent(std::filesystem::path folder) : folder(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::string> ReadFromApplicationFolder(std::string_view path) const override;
  std::optional<std::string_view> BuiltInText(std::string_view name) const override;
  std::string ApplicationVersion() const override;

 private:
  // Its parent is where ReadFromApplicationFolder starts.
  std::filesystem::path folder;
};

}  // namespace sous
