#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/device.h"
#include "platform/store/folder_lock.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs_file.h"

namespace sous {

/// The store in `prefs.db` of a folder. It is read once; whatever then goes wrong with the disk is
/// logged, and the game plays on from memory.
class SqliteStore final : public MemoryStore {
 public:
  /// Throws `FatalError` when another copy of the game uses the folder.
  SqliteStore(const std::filesystem::path& folder, LogSink& log);
  ~SqliteStore() override;

  void Commit() override;

 private:
  void Load();
  /// Renames the file, so that a new one can take its place.
  void SetAside(std::string_view reason);
  void StopSaving(std::string_view reason);
  void Save();

  std::filesystem::path path;
  LogSink& log;
  FolderLock lock;
  std::optional<PrefsFile> file;
  /// Off when a save lies there that could not be read: it must not be replaced by a new game.
  bool maySave = true;
  std::string lastFailure;
  int commitsUntilRetry = 0;
};

}  // namespace sous
