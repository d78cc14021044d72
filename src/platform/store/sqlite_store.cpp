#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/outside_text.h"

namespace sous {
namespace {

namespace fs = std::filesystem;

/// About a second.
constexpr int kCommitsBetweenRetries = 60;

/// A write that finds no room closes the file and tries once more: closing ends the write-ahead
/// log, which grows with the saves until the disk has no room for it.
constexpr int kWritesWhenFull = 2;

bool IsKnownToExist(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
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
  if (obstacle.error) TellObstacle();
  Load();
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

SqliteStore::~SqliteStore() {
  // The last frame has been committed, or has waited for a retry that only this can give.
  Save();
  SayWhatIsLost();
}

void SqliteStore::Commit() {
  // Counted no further, so that a run of any length cannot overflow it.
  commitsSinceFailure = std::min(commitsSinceFailure + 1, kCommitsOfSteadySaving);
  if (commitsSinceFailure == kCommitsOfSteadySaving && lastFailure.empty()) {
    fault = SaveFault::None;
    hasToldWorksAgain = false;
  }
  if (commitsUntilRetry > 0) --commitsUntilRetry;
  if (commitsUntilRetry > 0) return;
  const bool wasSteady = fault == SaveFault::None;
  Save();
  if (lastFailure.empty()) return;
  commitsUntilRetry = kCommitsBetweenRetries;
  if (wasSteady) {
    log.Write(LogLevel::Error, fmt::format("Saving to {} failed ({}) and will be tried again",
                                           OutsidePath(path), lastFailure));
  }
}

void SqliteStore::TellObstacle() {
  const bool isFolder = obstacle.place != path;
  fault = SaveFault::FolderNotWritable;
  lastFailure = obstacle.error.message();
  mustWriteAll = true;
  log.Write(LogLevel::Error,
            fmt::format("The save {}{} cannot be written ({}), so nothing of this run is kept "
                        "until it can be",
                        isFolder ? "folder " : "", OutsidePath(obstacle.place), lastFailure));
}

void SqliteStore::Load() {
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(path, missing);
  if (missing == std::errc::no_such_file_or_directory || missing == std::errc::not_a_directory) {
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
      case PrefsFile::Error::Cause::Other: StopSaving(error.what()); break;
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
  if (error) return StopSaving(reason);
  pending.merge(known);
  committed.clear();
  readLate.clear();
  log.Write(LogLevel::Error, fmt::format("The save is damaged ({}) and was set aside as {}", reason,
                                         OutsidePath(aside)));
}

void SqliteStore::StopSaving(std::string_view reason) {
  maySave = false;
  fault = SaveFault::SaveUnreadable;
  log.Write(LogLevel::Error,
            fmt::format("The save {} cannot be read ({}), so this run will not be saved",
                        OutsidePath(path), reason));
}

void SqliteStore::ReadWithoutRoom(std::string_view reason) {
  // What the failed read found may be a part.
  committed.clear();
  try {
    PrefsFile(path, PrefsFile::Access::ReadWithoutRoom).ReadInto(committed, unread);
  } catch (const PrefsFile::Error& error) {
    committed.clear();
    unread.clear();
    maySave = false;
    fault = SaveFault::SaveNeedsRoom;
    log.Write(LogLevel::Error,
              fmt::format("The save {} is untouched, but the disk is full ({}) and it needs room "
                          "to be read, so this run will not be saved",
                          OutsidePath(path), error.what()));
    return;
  }
  fault = SaveFault::DiskFull;
  lastFailure = reason;
  log.Write(LogLevel::Error,
            fmt::format("The save {} was read, but the disk is full ({}): the game is saved when "
                        "there is room",
                        OutsidePath(path), reason));
}

void SqliteStore::Save() {
  if (pending.empty() || !maySave) return;
  if (const std::optional<PrefsFile::Error> error = Write()) {
    lastFailure = error->what();
    commitsSinceFailure = 0;
    if (fault == SaveFault::None) {
      fault = error->cause == PrefsFile::Error::Cause::DiskFull ? SaveFault::DiskFull
                                                                : SaveFault::WriteFailing;
    }
    if (error->cause == PrefsFile::Error::Cause::Damage) SetAside(error->what());
    return;
  }
  MemoryStore::Commit();
  lastGoodSave = clock.LocalNow();
  hasSaved = true;
  mustWriteAll = false;
  if (!std::exchange(lastFailure, {}).empty() && !std::exchange(hasToldWorksAgain, true)) {
    log.Write(LogLevel::Info, "Saving works again");
  }
}

std::optional<PrefsFile::Error> SqliteStore::Write() {
  StoredValues all;
  if (mustWriteAll) {
    all = AllRead();
    for (const auto& [key, value] : pending) all.insert_or_assign(key, value);
  }
  for (int attempt = 1;; ++attempt) {
    try {
      if (!file) {
        // A folder that cannot be made shows as a file that cannot be opened.
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        file.emplace(path);
      }
      file->Write(mustWriteAll ? all : pending);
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
  if (pending.empty() || !maySave) return;
  const std::string lost =
      hasSaved
          ? fmt::format("What happened since the last good save, at {:%F %T}, could not be kept",
                        lastGoodSave)
          : fmt::format("Nothing of this run, which began at {:%F %T}, could be kept",
                        lastGoodSave);
  log.Write(LogLevel::Error,
            fmt::format("{}: saving to {} failed ({})", lost, OutsidePath(path), lastFailure));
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
