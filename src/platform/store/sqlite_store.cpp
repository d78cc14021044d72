#include "platform/store/sqlite_store.h"

#include <csignal>
#include <utility>

#include <fmt/core.h>

namespace sous {
namespace {

namespace fs = std::filesystem;

/// About a second.
constexpr int kCommitsBetweenRetries = 60;

/// A failure shows when the first save is tried.
fs::path MakeFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

bool IsKnownToExist(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, LogSink& log)
    : path(folder / "prefs.db"), log(log), lock(MakeFolder(folder)) {
  // A limit on the size of files must fail the write, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  Load();
}

SqliteStore::~SqliteStore() { Save(); }

void SqliteStore::Commit() {
  if (commitsUntilRetry > 0) --commitsUntilRetry;
  if (commitsUntilRetry == 0) Save();
}

void SqliteStore::Load() {
  if (std::error_code ignored; fs::status(path, ignored).type() == fs::file_type::not_found) return;
  try {
    file.emplace(path).ReadInto(committed);
  } catch (const PrefsFile::Error& error) {
    file.reset();
    error.isDamage ? SetAside(error.what()) : StopSaving(error.what());
  }
}

void SqliteStore::SetAside(std::string_view reason) {
  fs::path aside;
  for (int number = 1; aside.empty() || IsKnownToExist(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return StopSaving(reason);
  // All that is known goes into the new file.
  pending.merge(std::exchange(committed, {}));
  log.Write(LogLevel::Error, fmt::format("The save is damaged ({}) and was set aside as {}", reason,
                                         aside.string()));
}

void SqliteStore::StopSaving(std::string_view reason) {
  maySave = false;
  log.Write(LogLevel::Error,
            fmt::format("The save {} cannot be read ({}), so this run will not be saved",
                        path.string(), reason));
}

void SqliteStore::Save() {
  if (pending.empty() || !maySave) return;
  try {
    if (!file) {
      MakeFolder(path.parent_path());
      file.emplace(path);
    }
    file->Write(pending);
  } catch (const PrefsFile::Error& error) {
    // Closing rolls the transaction back, and a file opened read-only would stay so.
    file.reset();
    commitsUntilRetry = kCommitsBetweenRetries;
    if (std::exchange(lastFailure, error.what()) != error.what()) {
      log.Write(LogLevel::Error, fmt::format("Saving to {} failed ({}) and will be tried again",
                                             path.string(), error.what()));
    }
    if (error.isDamage) SetAside(error.what());
    return;
  }
  MemoryStore::Commit();
  if (!std::exchange(lastFailure, {}).empty()) log.Write(LogLevel::Info, "Saving works again");
}

}  // namespace sous
