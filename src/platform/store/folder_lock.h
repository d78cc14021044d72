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

  /// Of a folder that stayed unclaimed, which can be opened now. False while it cannot be, or when
  /// another copy holds it, which `IsHeldByAnother` tells.
  bool Claim();
  bool IsHeldByAnother() const { return isHeldByAnother; }

 private:
  std::filesystem::path folder;
  int descriptor = -1;
  bool isHeldByAnother = false;
};

}  // namespace sous
