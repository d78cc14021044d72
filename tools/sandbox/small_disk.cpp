/*
 * Mounts a size-limited tmpfs over a temporary folder and lets its state be changed while in use.
 * The constructor only records whether the mount worked, so callers check IsMounted before relying
 * on the limit. Filling and freeing work through one filler file, while remounting switches
 * writing off and on.
 */
#include "sandbox/small_disk.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace sous {
namespace {

constexpr std::size_t kFillStep = 4096;

std::system_error LastError(const std::string& what) {
  return {errno, std::generic_category(), what};
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes)
    : mounted(mount("tmpfs", folder.Path().c_str(), "tmpfs", 0,
                    ("size=" + std::to_string(bytes)).c_str()) == 0) {}

SmallDisk::~SmallDisk() {
  // Detaching works even while files on it are open. It happens before the member folder is
  // destroyed, which then removes the bare mount point.
  if (mounted) umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
  const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (filler < 0) throw LastError("Cannot make " + Filler().string());
  const std::array<char, kFillStep> block{};
  // A write that finds less room than it asks for takes what there is, and the next one fails.
  while (write(filler, block.data(), block.size()) > 0) {
  }
  // Kept at once, since close may overwrite errno. Running out of room is the expected end; any
  // other error is thrown.
  const int error = errno;
  close(filler);
  if (error != ENOSPC) throw std::system_error(error, std::generic_category(), "Cannot fill");
}

void SmallDisk::Free() const { std::filesystem::remove(Filler()); }

void SmallDisk::MakeReadOnly() const {
  if (mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    throw LastError("Cannot make " + Path().string() + " read-only");
}

void SmallDisk::MakeWritable() const {
  if (mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT, nullptr) != 0)
    throw LastError("Cannot make " + Path().string() + " writable");
}

}  // namespace sous
