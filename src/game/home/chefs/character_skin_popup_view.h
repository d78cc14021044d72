/*
 * Declares the call that adds the chefs' popup to a handler.
 */
#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddCharacterSkinPopup(PopupHandler& popups);

}  // namespace sous
