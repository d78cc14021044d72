#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/store/memory_store.h"

struct sqlite3;

namespace sous {

using KeySet = std::set<std::string, std::less<>>;

/// An open SQLite file with the table `prefs`. Every call may throw `PrefsFile::Error`.
class PrefsFile {
 public:
  struct Error : std::runtime_error {
    enum class Cause {
      /// The fault lies in what the file holds, so trying again will not help.
      Damage,
      DiskFull,
      /// Another program holds the file.
      Locked,
      Other
    };

    Error(const std::string& message, Cause cause) : runtime_error(message), cause(cause) {}

    Cause cause;
  };

  enum class Access {
    /// Makes the file when there is none.
    ReadWrite,
    /// Only to read, keeping the index of the write-ahead log in memory, which a disk without room
    /// cannot take, and writing nothing back at the close.
    ReadWithoutRoom
  };

  explicit PrefsFile(const std::filesystem::path& file, Access access = Access::ReadWrite);
  ~PrefsFile();

  /// After a failure, `values` holds the rows that could still be read. Of the kept texts, only
  /// the keys are read, into `kept`.
  void ReadInto(StoredValues& values, KeySet& kept);
  std::optional<StoredValue> ReadOne(std::string_view key) const;
  /// All or none. After a failure the file must be opened anew.
  void Write(const StoredValues& values);

 private:
  class Statement;
  struct Writer;

  /// Throws damage unless the table is the one that `Write` makes.
  void CheckShape() const;
  void Execute(const char* sql);
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  std::unique_ptr<Writer> writer;
  bool hasLog = false;
};

}  // namespace sous
