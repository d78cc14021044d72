/*
 * Declares the call that adds the ad break popup to a handler.
 */
#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddAdBreakPopup(PopupHandler& handler);

}  // namespace sous
