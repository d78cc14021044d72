#include "support/game_test.h"

#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"

namespace sous {

void GameTest::StartAtHome(const GameOptions& options) {
  StartGame(options);
  for (const int id : {kBoardTutorial, kFirstGameTutorial, kHomeTourTutorial}) {
    UserRecord().SetCompletedTutorial(id);
  }
  UserRecord().SetCompletedFirstGame();
  ASSERT_TRUE(WaitForScene(GameSceneType::HomeScene));
}

bool GameTest::WaitForScene(GameSceneType scene) {
  return WaitUntil([name = EnumName(scene)] { return World::Current().ActiveSceneName() == name; });
}

bool GameTest::WaitForButton(std::string_view name) {
  return WaitUntil([name] {
    const auto shown = FindButton(name);
    return shown && shown->enabled &&
           PointerRouter::Current().HandlerNodeAt(shown->center) == NodeRef(shown->button);
  });
}

void GameTest::Press(std::string_view button) {
  ASSERT_TRUE(WaitForButton(button)) << button;
  Tap(button);
}

}  // namespace sous
