#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
  /// About three minutes of frames. A stretch of failing saves ends only when saves have worked
  /// for so long, so that a disk whose room comes and goes is told of once, not at each save.
  static constexpr int kCommitsOfSteadySaving = 3 * 60 * 60;

  /// Throws `FatalError` when another copy of the game uses the folder.
  SqliteStore(const std::filesystem::path& folder, LogSink& log, const Clock& clock);
  /// Tries a last time to save what the commits could not, and says what is lost.
  ~SqliteStore() override;

  void Commit() override;
  /// Of the present stretch of failing saves.
  SaveFault Fault() const override { return fault; }

 private:
  /// What keeps the save from being written, found before the folder is claimed.
  struct Obstacle {
    std::filesystem::path place;
    std::error_code error;
  };
  static Obstacle FindObstacle(const std::filesystem::path& folder,
                               const std::filesystem::path& file);

  void TellObstacle();
  void Load();
  /// Renames the file, so that a new one can take its place.
  void SetAside(std::string_view reason);
  void StopSaving(std::string_view reason);
  /// After a read that failed for want of room.
  void ReadWithoutRoom(std::string_view reason);
  void Save();
  /// Writes what waits, or all that is known, and gives what failed.
  std::optional<PrefsFile::Error> Write();
  void SayWhatIsLost() const;
  const StoredValue* FindUnread(std::string_view key) const override;
  /// Of the kept texts, those that have been read, with all else that lasts.
  StoredValues AllRead() const;

  std::filesystem::path path;
  LogSink& log;
  const Clock& clock;
  Obstacle obstacle;
  FolderLock lock;
  std::optional<PrefsFile> file;
  /// The kept texts that lie in the file and have not been read.
  mutable KeySet unread;
  mutable StoredValues readLate;
  /// Off when a save lies there that could not be read: it must not be replaced by a new game.
  bool maySave = true;
  /// After a start that could not write: the folder that can be written at last may hold another
  /// file, or none, so the first save writes what was read as well.
  bool mustWriteAll = false;
  SaveFault fault = SaveFault::None;
  /// Of the last try; empty when it worked.
  std::string lastFailure;
  bool hasToldWorksAgain = false;
  int commitsUntilRetry = 0;
  int commitsSinceFailure = 0;
  /// In local time, as the log shows it. Before the first save of the run, when it began.
  DateTime lastGoodSave;
  bool hasSaved = false;
};

}  // namespace sous
