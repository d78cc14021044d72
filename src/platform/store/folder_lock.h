#pragma once

#include <filesystem>

namespace sous {

/// Claims a folder for one copy of the game. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// Throws `FatalError` when another copy holds it. A folder that cannot be opened stays
  /// unclaimed.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

}  // namespace sous
