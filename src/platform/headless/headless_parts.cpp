/*
 * Keeps log lines in memory until they are taken, and looks for replacement texts before it reads
 * from the folder.
 */
#include "platform/headless/headless_parts.h"

#include "engine/core/errors.h"

namespace sous {

void CapturedLog::Write(LogLevel level, std::string_view line) {
  lines.push_back({level, std::string(line)});
  if (line.starts_with(kExceptionLogPrefix)) {
    exceptions.emplace_back(line.substr(kExceptionLogPrefix.size()));
  }
}

std::vector<std::string> CapturedLog::Take(LogLevel atLeast) {
  std::vector<std::string> taken;
  // The exchange empties `lines` first, and the old lines live until the loop ends, so their texts
  // can be moved out.
  for (Line& line : std::exchange(lines, {})) {
    if (line.level >= atLeast) taken.push_back(std::move(line.text));
  }
  return taken;
}

std::optional<std::string> ReplaceableContent::Read(std::string_view path) const {
  const auto replaced = files.find(path);
  // Any entry wins, even one without text: the folder is asked only for a path that has no entry.
  return replaced != files.end() ? replaced->second : FolderContent::Read(path);
}

std::optional<std::string> ReplaceableContent::ReadFromApplicationFolder(
    std::string_view path) const {
  const auto replaced = applicationFiles.find(path);
  return replaced != applicationFiles.end() ? replaced->second
                                            : FolderContent::ReadFromApplicationFolder(path);
}

}  // namespace sous
