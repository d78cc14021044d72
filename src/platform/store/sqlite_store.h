#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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
  SqliteStore(const std::filesystem::path& folder, LogSink& log, const Clock& clock);
  /// Tries a last time to save what the commits could not, and says what is lost.
  ~SqliteStore() override;

  void Commit() override;
  SaveFault Fault() const override { return fault; }

 private:
  void RefuseToSave(const std::filesystem::path& folder);
  void Load();
  /// Renames the file, so that a new one can take its place.
  void SetAside(std::string_view reason);
  void StopSaving(std::string_view reason);
  void Save();
  void SayWhatIsLost() const;

  std::filesystem::path path;
  LogSink& log;
  const Clock& clock;
  /// Why no file can be written in the folder, whatever is tried during the run.
  std::error_code writeProblem;
  FolderLock lock;
  std::optional<PrefsFile> file;
  /// Off when a save lies there that could not be read: it must not be replaced by a new game.
  bool maySave = true;
  SaveFault fault = SaveFault::None;
  std::string lastFailure;
  int commitsUntilRetry = 0;
  /// In local time, as the log shows it. Before the first save of the run, when it began.
  DateTime lastGoodSave;
  bool hasSaved = false;
};

}  // namespace sous
