#include "platform/assets/files.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"

namespace sous {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

fs::path FindAssetFolder() {
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = home / "assets";
  const fs::path installed = home.parent_path() / "share/sous-slide/assets";
  for (const fs::path& folder : {beside, installed}) {
    if (std::error_code error; fs::is_directory(folder, error)) return folder;
  }
  throw FatalError(fmt::format("the assets are neither in {} nor in {}", OutsidePath(beside),
                               OutsidePath(installed)));
}

}  // namespace sous
