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
    case SaveFault::WriteFailing:
    case SaveFault::None: break;
  }
  return "Your progress cannot be saved just now. The game keeps trying.";
}

}  // namespace

void SaveNotice::OnUpdate() {
  const SaveFault fault = CurrentDevice().store.Fault();
  if (std::exchange(lastSeen, fault) != SaveFault::None || fault == SaveFault::None) return;
  NotifyPopupHandler::Instance()->ShowPopupNotification(WordsFor(fault), {}, "Ok");
}

}  // namespace sous
