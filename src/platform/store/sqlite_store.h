#pragma once

#include <cstdint>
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
  /// Of the present stretch of failing saves, or why the run is not saved.
  SaveFault Fault() const override { return saving.fault; }

 private:
  /// What the store may write. It changes only through `Become`, which writes the line that goes
  /// with each change, and the notice follows the fault.
  enum class Phase {
    /// Until the save has been read.
    Starting,
    /// Saves work, and have kept working since the last stretch of failing ones ended.
    Steady,
    /// A stretch of failing saves, told once for each cause. It ends when saves have worked for
    /// the steady time, whereupon that is told.
    Failing,
    /// The folder or its file could not be written at the start. Nothing is written until it can
    /// be, and then only where no save has appeared since the start.
    WaitingForFolder,
    /// For the rest of the run, for a save lies there that could not be read or that this run did
    /// not read, which it must not write over, or another copy of the game saves there.
    Unsaved
  };
  struct Saving {
    Phase phase = Phase::Starting;
    /// What was last told; none while steady.
    SaveFault fault = SaveFault::None;
    /// The failure that the last line told of.
    std::string cause;
    /// Of the last try; empty when it worked.
    std::string lastFailure;
    /// In a stretch, since its last failure. Counted only to the steady time, which ends it.
    int commitsOfSaving = 0;
  };

  /// What keeps the save from being written, found before the folder is claimed.
  struct Obstacle {
    std::filesystem::path place;
    std::error_code error;
  };
  /// Tells a file from another that took its place, and from itself after a write.
  struct FileStamp {
    static std::optional<FileStamp> Of(const std::filesystem::path& file);
    bool operator==(const FileStamp&) const = default;

    std::uint64_t device;
    std::uint64_t inode;
    std::int64_t size;
    std::int64_t modified;
  };
  static Obstacle FindObstacle(const std::filesystem::path& folder,
                               const std::filesystem::path& file);

  /// Tells the change, when it is one: in a stretch, a failure of another cause is one.
  void Become(Phase phase, SaveFault fault, std::string_view reason);
  std::string LineFor(Phase phase, SaveFault fault, std::string_view reason) const;
  void Load();
  /// Renames the file, so that a new one can take its place.
  void SetAside(std::string_view reason);
  /// After a read that failed for want of room.
  void ReadWithoutRoom(std::string_view reason);
  /// Of a folder that could not be written at the start. False while nothing may be written.
  bool ClaimFolder();
  void Save();
  /// Writes what waits, and gives what failed.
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
  /// Of the file as this run read it, or found none, at the start.
  std::optional<FileStamp> fileAtStart;
  /// The kept texts that lie in the file and have not been read.
  mutable KeySet unread;
  mutable StoredValues readLate;
  Saving saving;
  int commitsUntilRetry = 0;
  /// In local time, as the log shows it. Before the first save of the run, when it began.
  DateTime lastGoodSave;
  bool hasSaved = false;
};

}  // namespace sous
