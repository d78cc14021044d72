#include "game/app/home_scene.h"

#include "game/common/game_debug.h"
#include "game/common/pools/pool_manager.h"
#include "game/progress/quest_handler.h"
#include "game/ui/popups/popup_registries.h"
#include "game/ui/popups/popup_view.h"

namespace sous {

void BuildHomeScene(Node& scene) {
  BuildGameDebug(scene);
  BuildPoolManager(scene);
  scene.AddChild("QuestHandler").Add<QuestHandler>();

  [[maybe_unused]] auto& popups = AddPopupRegistry<HomePopupHandler>(scene, theme::order::kPopups);
}

}  // namespace sous
