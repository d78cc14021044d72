/*
 * Declares the call that adds the recipe popup to a handler.
 */
#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddRecipeMenuPopup(PopupHandler& popups);

}  // namespace sous
