#pragma once

#include "engine/device/store.h"
#include "engine/scene/component.h"

namespace sous {

/// Tells the player, in the queued notice, that their progress is not being saved: once for each
/// cause of a stretch of failing saves that the store tells of.
class SaveNotice : public Component {
 private:
  void OnUpdate() override;

  SaveFault lastSeen = SaveFault::None;
};

}  // namespace sous
