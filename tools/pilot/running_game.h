#pragma once

#include <vector>

#include "game/common/game_scenes.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

bool IsInScene(GameSceneType scene);
/// Those that are not Closed, of all registries.
std::vector<PopupType> OpenPopups();
bool IsPopupOpen(PopupType type);

/// Marks them and the first game completed. For a game that has only just been started.
void SkipTutorials();

}  // namespace sous
