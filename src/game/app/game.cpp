/*
 * Connects scene names to the functions that build them, then requests the first scene, whose
 * loading screen later leads on to the others.
 */
#include "game/app/game.h"

#include "engine/scene/world.h"
#include "game/app/game_scene.h"
#include "game/app/home_scene.h"
#include "game/app/load_scene.h"
#include "game/app/services.h"
#include "game/common/game_debug.h"
#include "game/common/game_scenes.h"

namespace sous {

void SetUpGame(const GameOptions& options) {
  World& world = World::Current();
  // Captures a copy of the options, since the builder may run after SetUpGame has returned.
  world.RegisterScene(std::string(kFirstSceneName), [options](Node& scene) {
    BuildServices(scene, options);
    BuildGameDebug(scene);
    BuildLoadingScreen(scene);
  });
  world.RegisterScene(EnumName(GameSceneType::HomeScene), BuildHomeScene);
  world.RegisterScene(EnumName(GameSceneType::GameScene), BuildGameScene);
  world.RequestScene(std::string(kFirstSceneName));
}

}  // namespace sous
