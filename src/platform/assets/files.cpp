/*
 * Opens files so that only regular ones get through, reads them whole, and finds the asset folder.
 * OpenRegularFile opens without waiting, checks the descriptor it got and only then hands out a
 * stream; ReadFile builds on it. Both give faults back as text, while FindAssetFolder throws.
 */
#include "platform/assets/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"

namespace sous {

namespace fs = std::filesystem;

namespace {

// The umask takes bits away from this: 022 leaves 0644.
constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kReadPiece = 64 * 1024;

struct Opening {
  int flags;
  const char* mode;
};

Opening OpeningFor(FileUse use) {
  // Without O_NONBLOCK, opening a FIFO waits for its other end, which may never come.
  constexpr int kAlways = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  switch (use) {
    case FileUse::Read: return {O_RDONLY | kAlways, "rb"};
    // O_TRUNC is left out and fdopen does not truncate either, so the file keeps its content until
    // OpenRegularFile has checked what it is.
    case FileUse::Write: return {O_WRONLY | O_CREAT | kAlways, "wb"};
    case FileUse::Append: return {O_WRONLY | O_CREAT | O_APPEND | kAlways, "ab"};
  }
  return {};
}

/// Why a file of this kind is refused; none for a regular file.
std::optional<std::string> KindFault(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  const char* kind = S_ISFIFO(mode)                   ? "a FIFO"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                      : "something else";
  return fmt::format("it is {}, not a regular file", kind);
}

/// The open itself may fail for what the path holds, as a FIFO without a reader does for a writer.
std::string OpenFault(const fs::path& path, int error) {
  struct stat status{};
  if (stat(path.c_str(), &status) == 0) {
    if (auto fault = KindFault(status.st_mode)) return *fault;
  }
  return std::error_code(error, std::generic_category()).message();
}

}  // namespace

std::string SystemFault() { return std::error_code(errno, std::generic_category()).message(); }

RegularFile OpenRegularFile(const fs::path& path, FileUse use) {
  const auto [flags, mode] = OpeningFor(use);
  const int descriptor = open(path.c_str(), flags, kNewFileMode);
  // errno is read as an argument, before the stat in OpenFault can change it.
  if (descriptor < 0) return {.fault = OpenFault(path, errno)};
  Owned<std::FILE, std::fclose> stream(fdopen(descriptor, mode));
  if (!stream) {
    // The message is taken before close, which may set errno anew. Without a stream nothing else
    // owns the descriptor, so it is closed by hand.
    RegularFile failed{.fault = SystemFault()};
    close(descriptor);
    return failed;
  }
  // The stream owns the descriptor from here on, so the failing returns below close it too.
  struct stat status{};
  if (fstat(descriptor, &status) != 0) return {.fault = SystemFault()};
  if (auto fault = KindFault(status.st_mode)) return {.fault = *fault};
  // It was only for the open: the stream goes on to libraries that expect reads to block.
  if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 ||
      (use == FileUse::Write && ftruncate(descriptor, 0) != 0)) {
    return {.fault = SystemFault()};
  }
  return {.stream = std::move(stream)};
}

std::optional<std::string> ReadFile(const fs::path& path, std::string& fault) {
  const RegularFile file = OpenRegularFile(path, FileUse::Read);
  if (!file) {
    fault = file.fault;
    return std::nullopt;
  }
  std::string bytes;
  // A short read ends the loop, be it the end of the file or an error. 100000 bytes come as 65536
  // and 34464; exactly 65536 need a second read, which gives 0.
  for (std::size_t read = kReadPiece; read == kReadPiece;) {
    const std::size_t start = bytes.size();
    bytes.resize(start + kReadPiece);
    read = std::fread(bytes.data() + start, 1, kReadPiece, file.stream.get());
    bytes.resize(start + read);
  }
  if (std::ferror(file.stream.get())) {
    fault = SystemFault();
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::string fault;
  return ReadFile(path, fault);
}

fs::path FindAssetFolder() {
  // For a program at /opt/game/bin/run this leads to /opt/game/bin/assets, then to
  // /opt/game/share/sous-slide/assets.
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
