/*
 * Declares the function that adds the settings popup to a PopupHandler.
 */
#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddSettingPopup(PopupHandler& popups);

}  // namespace sous
