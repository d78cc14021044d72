/*
 * Declares the call that adds the quest popup to a handler.
 */
#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddQuestPopup(PopupHandler& popups);

}  // namespace sous
