#pragma once

#include <cstddef>
#include <filesystem>

#include "sandbox/temp_folder.h"

namespace sous {

/// A disk of its own, in memory, that a test can fill or make read-only. Mounting it takes a
/// privilege that a test may lack, which `IsMounted` tells; the folder is then a plain one.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool IsMounted() const { return mounted; }
  const std::filesystem::path& Path() const { return folder.Path(); }

  /// Takes all the room that is left.
  void Fill() const;
  /// Gives back what `Fill` took.
  void Free() const;
  /// What lies on it stays readable.
  void MakeReadOnly() const;
  void MakeWritable() const;

 private:
  std::filesystem::path Filler() const { return Path() / "filler"; }

  TempFolder folder;
  bool mounted;
};

}  // namespace sous
