#pragma once

#include <filesystem>
#include <string_view>

namespace sous {

/// A new empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }
  /// Makes or replaces a file in it, and the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view bytes) const;

 private:
  std::filesystem::path path;
};

}  // namespace sous
