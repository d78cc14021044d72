/*
 * Watches the store for a fault that keeps progress from being saved and puts it to the player as
 * a sentence. Each update compares the fault with the last one seen, so a lasting fault is told
 * once and not on every frame.
 */
#include "game/ui/popups/save_notice.h"

#include <string>
#include <utility>

#include "engine/device/device.h"
#include "game/ui/popups/notify_popup_handler.h"

namespace sous {
namespace {

std::string WordsFor(SaveFault fault) {
  switch (fault) {
    case SaveFault::DiskFull: return "Your progress cannot be saved: the disk is full.";
    case SaveFault::FolderNotWritable:
      return "Your progress is not being saved: the game may not write its save. It saves again as "
             "soon as it can.";
    case SaveFault::SaveUnreadable:
      return "Your saved game could not be read, so this game will not be saved.";
    case SaveFault::SaveNeedsRoom:
      return "Your saved game needs room on the disk to be read. It is untouched, but this game "
             "will not be saved.";
    case SaveFault::SaveFoundLater:
      return "A saved game was found where this game may save at last. It is played at the next "
             "start, and this game will not be saved.";
    case SaveFault::FolderInUse:
      return "Another copy of the game is saving where this one would, so this game will not be "
             "saved.";
    case SaveFault::SaveLocked:
      return "Your progress cannot be saved just now: another program holds the save. The game "
             "keeps trying.";
    // These have no sentence of their own and fall to the general one below. With no default case,
    // a compiler's switch warning can point to a cause that was left out.
    case SaveFault::WriteFailing:
    case SaveFault::None: break;
  }
  return "Your progress cannot be saved just now. The game keeps trying.";
}

}  // namespace

void SaveNotice::OnUpdate() {
  // The exchange below stores even `None`, which is silent: DiskFull, DiskFull, None, DiskFull
  // gives two notices, since the last differs from the `None` before it.
  const SaveFault fault = CurrentDevice().store.Fault();
  // Each change of cause is told, for what was said last must hold.
  if (std::exchange(lastSeen, fault) == fault || fault == SaveFault::None) return;
  NotifyPopupHandler::Instance()->ShowPopupNotification(WordsFor(fault), {}, "Ok");
}

}  // namespace sous
