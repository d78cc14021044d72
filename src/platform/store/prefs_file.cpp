#include "platform/store/prefs_file.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/outside_text.h"
#include "platform/owned.h"

namespace sous {
namespace {

/// How long to wait for another program that has the file open. A frame cannot wait long.
constexpr int kReadPatienceMs = 2000;
constexpr int kWritePatienceMs = 20;
/// The file grows by so much at a time. The room that it keeps ahead lets the write-ahead log be
/// copied in and closed where the disk has filled up meanwhile, which frees the log's own room.
constexpr int kGrowthBytes = 64 * 1024;
/// An extended result code keeps the primary one in its lowest byte.
constexpr int kPrimaryResult = 0xff;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
/// Of that table: each column's name, declared type, place in the primary key and NOT NULL.
constexpr std::string_view kShape = "(key TEXT 1 0)(value  0 0)";

std::string TextIn(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ValueIn(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  return TextIn(row, column);
}

PrefsFile::Error::Cause CauseOf(int result, int systemError) {
  const bool isOutOfRoom = systemError == ENOSPC || systemError == EDQUOT;
  switch (result & kPrimaryResult) {
    // The plain error is what a table of another shape gives.
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: return PrefsFile::Error::Cause::Damage;
    case SQLITE_FULL: return PrefsFile::Error::Cause::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return PrefsFile::Error::Cause::Locked;
    // As when a quota runs out, or the room runs out only at the sync.
    case SQLITE_IOERR:
      return isOutOfRoom ? PrefsFile::Error::Cause::DiskFull : PrefsFile::Error::Cause::Other;
    default: return PrefsFile::Error::Cause::Other;
  }
}

}  // namespace

class PrefsFile::Statement {
 public:
  Statement(const PrefsFile& file, const char* sql) : file(file) {
    sqlite3_stmt* prepared = nullptr;
    file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &prepared, nullptr));
    statement.reset(prepared);
  }

  /// The text is not copied.
  void Bind(int index, const std::string& text) const {
    file.Check(sqlite3_bind_text64(Get(), index, text.data(), text.size(), nullptr, SQLITE_UTF8));
  }
  void Bind(int index, int number) const { file.Check(sqlite3_bind_int(Get(), index, number)); }
  /// False when there is no further row.
  bool Step() const { return file.Check(sqlite3_step(Get())) == SQLITE_ROW; }
  /// To its end, and ready to run again.
  void Run() const {
    Step();
    sqlite3_reset(Get());
  }
  sqlite3_stmt* Get() const { return statement.get(); }

 private:
  const PrefsFile& file;
  Owned<sqlite3_stmt, sqlite3_finalize> statement;
};

/// Parsing the statements would take longer than a small write itself.
struct PrefsFile::Writer {
  explicit Writer(const PrefsFile& file)
      : begin(file, "BEGIN IMMEDIATE"),
        // Unlike REPLACE, this leaves the index alone, and so writes a page less.
        put(file,
            "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT DO UPDATE SET value = ?2"),
        commit(file, "COMMIT") {}

  Statement begin;
  Statement put;
  Statement commit;
};

PrefsFile::PrefsFile(const std::filesystem::path& file, Access access)
    : database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const bool mayMake = access == Access::ReadWrite;
  const int result = sqlite3_open_v2(
      file.c_str(), &opened, SQLITE_OPEN_READWRITE | (mayMake ? SQLITE_OPEN_CREATE : 0), nullptr);
  database.reset(opened);
  Check(result);
  if (mayMake) return;
  // A connection that holds the file alone keeps the index in its own memory.
  Check(sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

PrefsFile::~PrefsFile() {
  if (!hasLog) return;
  writer.reset();
  // At rest the save is one plain file, which can be read on a disk that is full or read-only.
  for (const char* sql : {"ROLLBACK", "PRAGMA journal_mode = DELETE"}) {
    sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
  }
}

void PrefsFile::ReadInto(StoredValues& values, KeySet& kept) {
  sqlite3_busy_timeout(database.get(), kReadPatienceMs);
  if (!Statement(*this, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'").Step()) return;
  CheckShape();
  const std::string mark(kKeptTextMark);
  const Statement rows(
      *this, "SELECT key, value FROM prefs WHERE value IS NOT NULL AND instr(key, ?1) = 0");
  rows.Bind(1, mark);
  while (rows.Step()) values[TextIn(rows.Get(), 0)] = ValueIn(rows.Get(), 1);
  const Statement keptKeys(*this,
                           "SELECT key FROM prefs WHERE value IS NOT NULL AND instr(key, ?1) > 0");
  keptKeys.Bind(1, mark);
  while (keptKeys.Step()) kept.insert(TextIn(keptKeys.Get(), 0));
}

std::optional<StoredValue> PrefsFile::ReadOne(std::string_view key) const {
  sqlite3_busy_timeout(database.get(), kReadPatienceMs);
  const std::string wanted(key);
  const Statement row(*this, "SELECT value FROM prefs WHERE key = ?1 AND value IS NOT NULL");
  row.Bind(1, wanted);
  if (!row.Step()) return std::nullopt;
  return ValueIn(row.Get(), 0);
}

void PrefsFile::Write(const StoredValues& values) {
  sqlite3_busy_timeout(database.get(), kWritePatienceMs);
  if (!std::exchange(hasLog, true)) {
    // With a write-ahead log a commit waits for the disk once, not three times.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // Wiping the pages that a long record has left would double what is written.
    Execute("PRAGMA secure_delete = OFF");
    int growth = kGrowthBytes;
    Check(sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_CHUNK_SIZE, &growth));
    Execute(kCreateTable);
    CheckShape();
    writer = std::make_unique<Writer>(*this);
  }
  writer->begin.Run();
  for (const auto& [key, value] : values) {
    writer->put.Bind(1, key);
    std::visit([this](const auto& held) { writer->put.Bind(2, held); }, value);
    writer->put.Run();
  }
  writer->commit.Run();
}

void PrefsFile::CheckShape() const {
  // A table of another shape may read well, and then refuse every write or gain a row at each.
  const Statement columns(*this,
                          "SELECT name, type, pk, \"notnull\" FROM pragma_table_info('prefs')");
  std::string shape;
  while (columns.Step()) {
    shape +=
        fmt::format("({} {} {} {})", TextIn(columns.Get(), 0), TextIn(columns.Get(), 1),
                    sqlite3_column_int(columns.Get(), 2), sqlite3_column_int(columns.Get(), 3));
  }
  if (shape != kShape) throw Error("the table prefs has another shape", Error::Cause::Damage);
}

void PrefsFile::Execute(const char* sql) {
  Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int PrefsFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // A message may name what the file holds.
  throw Error(OutsideText(sqlite3_errmsg(database.get())),
              CauseOf(result, sqlite3_system_errno(database.get())));
}

}  // namespace sous
