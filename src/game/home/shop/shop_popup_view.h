/*
 * Declares the call that adds the shop popup to a popup handler.
 */
#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddShopPopup(PopupHandler& popups);

}  // namespace sous
