#pragma once

#include "game/ui/popups/popup_handler.h"

namespace sous {

/// With the `ScoreHistoryHandler` that chooses its chart.
void AddScoreHistoryPopup(PopupHandler& popups);

}  // namespace sous
