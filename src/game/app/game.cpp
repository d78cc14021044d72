#include "game/app/game.h"

#include "engine/scene/world.h"
#include "game/app/services.h"
#include "game/common/game_scenes.h"

namespace sous {

void SetUpGame(const GameOptions& options) {
  World& world = World::Current();
  world.RegisterScene(std::string(kFirstSceneName),
                      [options](Node& scene) { BuildServices(scene, options); });
  world.RegisterScene(EnumName(GameSceneType::HomeScene), [](Node& /*scene*/) {});
  world.RegisterScene(EnumName(GameSceneType::GameScene), [](Node& /*scene*/) {});
  world.RequestScene(std::string(kFirstSceneName));
}

}  // namespace sous
