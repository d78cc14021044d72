/*
 * Adds shared services to a bare scene one at a time, and checks that the game screen neither
 * starts early nor creates the missing ones.
 */
#include "game/play/gameplay_controller.h"

#include "game/content/so_container.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"
#include "support/app_test.h"

namespace sous {
namespace {

using GameplayControllerTest = AppTest;

TEST_F(GameplayControllerTest, TheGameScreenWaitsForTheSharedServicesWithoutMakingThem) {
  Scene().AddChild("DBController").Add<DBController>();
  const Ref<GameplayController> game = Scene().AddChild("Gameplay").Add<GameplayController>();
  Wait(2);
  EXPECT_FALSE(SOContainer::HasInstance() || TutorialManager::HasInstance());

  // With the content there, TutorialManager is still lacking, so the game stays uninitialized.
  Scene().AddChild("SOContainer").Add<SOContainer>();
  Wait(1);
  EXPECT_FALSE(TutorialManager::HasInstance() || game->IsInitialized());
}

}  // namespace
}  // namespace sous
