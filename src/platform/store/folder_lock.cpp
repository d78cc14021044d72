/*
 * Holds an flock on the folder itself for as long as the descriptor stays open, so closing it in
 * the destructor is what gives the claim up.
 */
#include "platform/store/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "engine/core/outside_text.h"

namespace sous {

FolderLock::FolderLock(const std::filesystem::path& folder) : folder(folder) {
  if (Claim() || !isHeldByAnother) return;
  throw FatalError(fmt::format("another copy of the game is already running on the save in {}",
                               OutsidePath(folder)));
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) close(descriptor);
}

bool FolderLock::Claim() {
  // Locking through a second descriptor would clash with the lock already held here, and look like
  // another copy of the game.
  if (descriptor >= 0) return true;
  const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return false;
  // A folder whose system cannot lock is used as before, unclaimed.
  isHeldByAnother = flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (isHeldByAnother) {
    close(opened);
    return false;
  }
  descriptor = opened;
  return true;
}

}  // namespace sous
