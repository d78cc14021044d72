/*
 * Serves content by reading whole files below a folder or its parent, and by looking up texts
 * compiled into the program.
 */
#include "platform/assets/folder_content.h"

#include "platform/assets/files.h"
#include "platform/built_in_texts.h"

namespace sous {

namespace fs = std::filesystem;

std::optional<std::string> FolderContent::Read(std::string_view path) const {
  // relative_path drops a leading slash, since joining an absolute path would discard the folder.
  return ReadFile(folder / fs::path(path).relative_path());
}

std::optional<std::string> FolderContent::ReadFromApplicationFolder(std::string_view path) const {
  return ReadFile(folder / ".." / fs::path(path).relative_path());
}

std::optional<std::string_view> FolderContent::BuiltInText(std::string_view name) const {
  return FindBuiltInText(name);
}

std::string FolderContent::ApplicationVersion() const { return SOUS_VERSION; }

}  // namespace sous
