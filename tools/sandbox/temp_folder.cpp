/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "sandbox/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sous {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "sous-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path, ignored);
}

void TempFolder::Write(const fs::path& file, std::string_view bytes) const {
  // `file` must be relative, as an absolute path would replace the folder's own.
  fs::create_directories((path / file).parent_path());
  std::ofstream(path / file, std::ios::binary) << bytes;
}

}  // namespace sous
