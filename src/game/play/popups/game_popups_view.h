#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

void AddPauseButton(Node& hud);
/// The pause, revive and lose popups.
void AddGamePopups(PopupHandler& handler);

}  // namespace sous
