#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/outside_text.h"

namespace sous {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

/// About a second.
constexpr int kCommitsBetweenRetries = 60;

/// A write that finds no room closes the file and tries once more: closing ends the write-ahead
/// log, which grows with the saves until the disk has no room for it.
constexpr int kWritesWhenFull = 2;

bool IsKnownToExist(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

SaveFault FaultOf(PrefsFile::Error::Cause cause) {
  switch (cause) {
    case PrefsFile::Error::Cause::DiskFull: return SaveFault::DiskFull;
    case PrefsFile::Error::Cause::Locked: return SaveFault::SaveLocked;
    case PrefsFile::Error::Cause::Damage:
    case PrefsFile::Error::Cause::Other: break;
  }
  return SaveFault::WriteFailing;
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, LogSink& log, const Clock& clock)
    : path(folder / "prefs.db"),
      log(log),
      clock(clock),
      obstacle(FindObstacle(folder, path)),
      lock(folder),
      lastGoodSave(clock.LocalNow()) {
  // A limit on the size of files must fail the write, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  if (obstacle.error) Become(Phase::WaitingForFolder, SaveFault::FolderNotWritable, {});
  Load();
  if (saving.phase == Phase::WaitingForFolder) fileAtStart = FileStamp::Of(path);
  if (saving.phase == Phase::Starting) Become(Phase::Steady, SaveFault::None, {});
}

/// The folder is made when there is none. A disk that is only full is not told here: room may
/// come.
SqliteStore::Obstacle SqliteStore::FindObstacle(const fs::path& folder, const fs::path& file) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return {folder, error};
  if (!fs::is_directory(folder, error)) {
    return {folder, make_error_code(std::errc::not_a_directory)};
  }
  for (const fs::path& place : {folder, file}) {
    // By the rights that the writes will have, which for root are not the real user's.
    if (faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
      return {place, {errno, std::generic_category()}};
    }
  }
  return {};
}

std::optional<SqliteStore::FileStamp> SqliteStore::FileStamp::Of(const fs::path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{
      .device = status.st_dev,
      .inode = status.st_ino,
      .size = status.st_size,
      .modified = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

SqliteStore::~SqliteStore() {
  // The last frame has been committed, or has waited for a retry that only this can give.
  Save();
  SayWhatIsLost();
}

void SqliteStore::Commit() {
  if (saving.phase == Phase::Failing && saving.lastFailure.empty() &&
      ++saving.commitsOfSaving == kCommitsOfSteadySaving) {
    Become(Phase::Steady, SaveFault::None, {});
  }
  if (commitsUntilRetry > 0) --commitsUntilRetry;
  if (commitsUntilRetry > 0) return;
  Save();
  if (!saving.lastFailure.empty()) commitsUntilRetry = kCommitsBetweenRetries;
}

void SqliteStore::Become(Phase phase, SaveFault fault, std::string_view reason) {
  if (phase == Phase::WaitingForFolder) saving.lastFailure = obstacle.error.message();
  if (phase == Phase::Failing && !reason.empty()) {
    saving.lastFailure = reason;
    saving.commitsOfSaving = 0;
  }
  // Room that comes and goes may fail the writes with one text or another.
  const bool isToldCause = fault == SaveFault::DiskFull || reason.empty() || reason == saving.cause;
  if (phase == saving.phase && fault == saving.fault && isToldCause) return;
  const std::string line = LineFor(phase, fault, reason);
  saving.phase = phase;
  saving.fault = fault;
  if (!reason.empty()) saving.cause = reason;
  if (line.empty()) return;
  log.Write(phase == Phase::Steady ? LogLevel::Info : LogLevel::Error, line);
}

std::string SqliteStore::LineFor(Phase phase, SaveFault fault, std::string_view reason) const {
  const std::string save = OutsidePath(path);
  switch (phase) {
    case Phase::Starting: break;
    case Phase::Steady: return saving.phase == Phase::Failing ? "Saving works again" : "";
    case Phase::Failing:
      if (saving.phase == Phase::Starting) {
        return fmt::format(
            "The save {} was read, but the disk is full ({}): the game is saved when there is "
            "room",
            save, reason);
      }
      // The folder that could not be written at the start is claimed: its stretch goes on.
      if (saving.phase == Phase::WaitingForFolder) break;
      return fmt::format("Saving to {} failed ({}) and will be tried again", save, reason);
    case Phase::WaitingForFolder:
      return fmt::format(
          "The save {}{} cannot be written ({}), so nothing of this run is kept until it can be",
          obstacle.place != path ? "folder " : "", OutsidePath(obstacle.place),
          obstacle.error.message());
    case Phase::Unsaved:
      switch (fault) {
        case SaveFault::SaveNeedsRoom:
          return fmt::format(
              "The save {} is untouched, but the disk is full ({}) and it needs room to be read, "
              "so this run will not be saved",
              save, reason);
        case SaveFault::SaveFoundLater:
          return fmt::format(
              "A saved game was found in {} when it could be written at last: it is left "
              "untouched and played at the next start, so this run will not be saved",
              OutsidePath(path.parent_path()));
        case SaveFault::FolderInUse:
          return fmt::format(
              "Another copy of the game saves in {} now, so this run will not be saved",
              OutsidePath(path.parent_path()));
        case SaveFault::None:
        case SaveFault::DiskFull:
        case SaveFault::WriteFailing:
        case SaveFault::FolderNotWritable:
        case SaveFault::SaveLocked:
        case SaveFault::SaveUnreadable:
          return fmt::format("The save {} cannot be read ({}), so this run will not be saved", save,
                             reason);
      }
  }
  return "";
}

void SqliteStore::Load() {
  std::error_code unreachable;
  const std::uintmax_t size = fs::file_size(path, unreachable);
  if (unreachable) {
    // Only a file that is there can be damaged or unreadable: all else on the way to it is an
    // obstacle, which may pass.
    if (unreachable != std::errc::no_such_file_or_directory &&
        unreachable != std::errc::not_a_directory && !obstacle.error) {
      obstacle = {path.parent_path(), unreachable};
      Become(Phase::WaitingForFolder, SaveFault::FolderNotWritable, {});
    }
    return;
  }
  try {
    file.emplace(path).ReadInto(committed, unread);
  } catch (const PrefsFile::Error& error) {
    file.reset();
    // What the failed read found of the kept texts cannot be trusted to be read later.
    unread.clear();
    switch (error.cause) {
      case PrefsFile::Error::Cause::Damage: SetAside(error.what()); break;
      case PrefsFile::Error::Cause::DiskFull: ReadWithoutRoom(error.what()); break;
      case PrefsFile::Error::Cause::Locked:
      case PrefsFile::Error::Cause::Other:
        Become(Phase::Unsaved, SaveFault::SaveUnreadable, error.what());
        break;
    }
    return;
  }
  // A file that a crash or a full disk left without a byte reads as a new game.
  if (size == 0 && committed.empty()) {
    log.Write(LogLevel::Error,
              fmt::format("The save {} is empty, so a new game begins", OutsidePath(path)));
  }
}

void SqliteStore::SetAside(std::string_view reason) {
  fs::path aside;
  for (int number = 1; aside.empty() || IsKnownToExist(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // All that is known goes into the new file, the kept texts read while the file is still there.
  StoredValues known = AllRead();
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return Become(Phase::Unsaved, SaveFault::SaveUnreadable, reason);
  pending.merge(known);
  committed.clear();
  readLate.clear();
  log.Write(LogLevel::Error, fmt::format("The save is damaged ({}) and was set aside as {}", reason,
                                         OutsidePath(aside)));
}

void SqliteStore::ReadWithoutRoom(std::string_view reason) {
  // What the failed read found may be a part.
  committed.clear();
  try {
    PrefsFile(path, PrefsFile::Access::ReadWithoutRoom).ReadInto(committed, unread);
  } catch (const PrefsFile::Error& error) {
    committed.clear();
    unread.clear();
    return Become(Phase::Unsaved, SaveFault::SaveNeedsRoom, error.what());
  }
  // A folder that cannot be written is told already, and room is looked for once it can be.
  if (saving.phase == Phase::Starting) Become(Phase::Failing, SaveFault::DiskFull, reason);
}

bool SqliteStore::ClaimFolder() {
  obstacle = FindObstacle(path.parent_path(), path);
  if (obstacle.error) {
    saving.lastFailure = obstacle.error.message();
    return false;
  }
  // Before the file is looked at, so that no other copy can put one there meanwhile.
  if (!lock.Claim()) {
    if (lock.IsHeldByAnother()) Become(Phase::Unsaved, SaveFault::FolderInUse, {});
    return false;
  }
  const std::optional<FileStamp> found = FileStamp::Of(path);
  if (found && found != fileAtStart) {
    Become(Phase::Unsaved, SaveFault::SaveFoundLater, {});
    return false;
  }
  if (!found) {
    // The folder holds nothing, and then all that is known goes into the new file.
    pending.merge(AllRead());
  }
  // A file opened while it could not be written stays read-only.
  file.reset();
  Become(Phase::Failing, SaveFault::FolderNotWritable, {});
  return true;
}

void SqliteStore::Save() {
  if (pending.empty() || saving.phase == Phase::Unsaved) return;
  if (saving.phase == Phase::WaitingForFolder && !ClaimFolder()) return;
  if (const std::optional<PrefsFile::Error> error = Write()) {
    Become(Phase::Failing, FaultOf(error->cause), error->what());
    if (error->cause == PrefsFile::Error::Cause::Damage) SetAside(error->what());
    return;
  }
  MemoryStore::Commit();
  lastGoodSave = clock.LocalNow();
  hasSaved = true;
  saving.lastFailure.clear();
}

std::optional<PrefsFile::Error> SqliteStore::Write() {
  for (int attempt = 1;; ++attempt) {
    try {
      if (!file) {
        // A folder that cannot be made shows as a file that cannot be opened.
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        file.emplace(path);
      }
      file->Write(pending);
      return std::nullopt;
    } catch (const PrefsFile::Error& error) {
      // Closing rolls the transaction back, and a file opened read-only would stay so.
      file.reset();
      if (error.cause != PrefsFile::Error::Cause::DiskFull || attempt == kWritesWhenFull) {
        return error;
      }
    }
  }
}

void SqliteStore::SayWhatIsLost() const {
  if (pending.empty() || saving.phase == Phase::Unsaved) return;
  const std::string lost =
      hasSaved
          ? fmt::format("What happened since the last good save, at {:%F %T}, could not be kept",
                        lastGoodSave)
          : fmt::format("Nothing of this run, which began at {:%F %T}, could be kept",
                        lastGoodSave);
  log.Write(LogLevel::Error, fmt::format("{}: saving to {} failed ({})", lost, OutsidePath(path),
                                         saving.lastFailure));
}

const StoredValue* SqliteStore::FindUnread(std::string_view key) const {
  if (const auto read = readLate.find(key); read != readLate.end()) return &read->second;
  const auto unreadKey = unread.find(key);
  if (unreadKey == unread.end()) return nullptr;
  std::optional<StoredValue> value;
  try {
    value = file ? file->ReadOne(key)
                 : PrefsFile(path, PrefsFile::Access::ReadWithoutRoom).ReadOne(key);
  } catch (const PrefsFile::Error& error) {
    log.Write(LogLevel::Error, fmt::format("The kept text {} cannot be read from {} ({})",
                                           OutsideText(key), OutsidePath(path), error.what()));
  }
  unread.erase(unreadKey);
  if (!value) return nullptr;
  return &readLate.insert_or_assign(std::string(key), std::move(*value)).first->second;
}

StoredValues SqliteStore::AllRead() const {
  for (const std::string& key : KeySet(unread)) FindUnread(key);
  StoredValues all = committed;
  for (const auto& [key, value] : readLate) all.emplace(key, value);
  return all;
}

}  // namespace sous
