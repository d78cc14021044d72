/*
 * Passes its load step on to the handler, which must be set before the popup loads.
 */
#pragma once

#include "game/home/chefs/character_skin_handler.h"
#include "game/home/unlocks/unlock_popup.h"

namespace sous {

class CharacterSkinPopup : public UnlockPopup {
 public:
  Ref<CharacterSkinHandler> characterSkinHandler;

 private:
  void LoadData() override { characterSkinHandler->InitializeLoadDataSkin(); }
};

}  // namespace sous
