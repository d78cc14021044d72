#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/owned.h"

namespace sous {

enum class FileUse { Read, Write, Append };

/// A file of a path that comes from outside, open for one use, or why it is not.
struct RegularFile {
  explicit operator bool() const { return stream != nullptr; }

  Owned<std::FILE, std::fclose> stream;
  /// Set when there is no stream: the system's error, or what the path holds in a file's place.
  std::string fault;
};

/// Opens the file only when it is a regular one; to be written, it may also be absent, and is then
/// made. What was opened is checked, not the path before, so that nothing can take its place in
/// between: a FIFO, a device or a socket there is never waited on, and a file to be written is
/// emptied only once it is known to be one.
RegularFile OpenRegularFile(const std::filesystem::path& path, FileUse use);

/// What the system said of the last call of it that failed.
std::string SystemFault();

/// None when the file is missing, unreadable or not a regular file; `fault` then says which.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& fault);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Beside the running program, or where an installation puts it. Throws `FatalError` for neither.
std::filesystem::path FindAssetFolder();

}  // namespace sous
