#include <vector>

#include "game/records/db_controller.h"
#include "game/ui/loading_global_handler.h"
#include "support/game_test.h"

namespace sous {
namespace {

using LoadSceneTest = GameTest;
using enum GameSceneType;

TEST_F(LoadSceneTest, ItShowsTheVersionThenRoutesByTutorialProgress) {
  struct Case {
    std::vector<int> completed;
    bool playedFirstGame;
    GameSceneType scene;
  };
  for (const auto& [completed, playedFirstGame, scene] :
       {Case{{1, 2, 3}, true, HomeScene}, Case{{1, 2}, true, HomeScene},
        Case{{1}, false, GameScene}, Case{{1}, true, HomeScene}}) {
    StartGame();
    UserRecord() = UserDB();
    for (const int id : {1, 2, 3}) UserRecord().GetTutorial(id);
    for (const int id : completed) UserRecord().SetCompletedTutorial(id);
    UserRecord().isCompletedFirstGame = playedFirstGame;

    Wait(6);
    EXPECT_EQ(World::Current().ActiveSceneName(), "LoadScene");
    EXPECT_TRUE(ShowsText("v.1."));
    Wait(0.5f);
    EXPECT_EQ(World::Current().ActiveSceneName(), EnumName(scene));
    EXPECT_EQ(UserRecord().GetTutorial(2).isCompleted, playedFirstGame);
  }
}

TEST_F(LoadSceneTest, ASceneChangesBehindTheFullCover) {
  StartAtHome();
  const Ref<Image> cover = LoadingGlobalHandler::Instance()->imgFade;
  const TaskHandle change = LaunchInApp(LoadingGlobalHandler::ChangeScene(GameScene));
  ASSERT_TRUE(WaitForScene(GameScene));
  EXPECT_TRUE(cover->IsActiveAndEnabled() && cover->Alpha() == 1);
  Wait(0.6f);
  EXPECT_FALSE(change.IsRunning() || cover->IsActiveAndEnabled());
}

}  // namespace
}  // namespace sous
