/*
 * Looks up the scene and its popups afresh in the current world at each call, and marks tutorials
 * as done in the user's record.
 */
#include "pilot/running_game.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"

namespace sous {

bool IsInScene(GameSceneType scene) {
  return World::Current().ActiveSceneName() == EnumName(scene);
}

std::vector<PopupType> OpenPopups() {
  std::vector<PopupType> types;
  for (const auto& popup : World::Current().Root().GetInSubtree<PopupBase>()) {
    // A closed popup can still hang in the tree, so finding it there is not enough.
    if (!popup->IsClosed()) types.push_back(popup->PopupType());
  }
  return types;
}

bool IsPopupOpen(PopupType type) { return std::ranges::count(OpenPopups(), type) > 0; }

void SkipTutorials() {
  for (const int id : {kBoardTutorial, kFirstGameTutorial, kHomeTourTutorial}) {
    UserRecord().SetCompletedTutorial(id);
  }
  UserRecord().SetCompletedFirstGame();
}

}  // namespace sous
