/*
 * Assembles the home scene under one node: debug tools, pool manager, quest handling, the
 * restaurant with its controls, and the popups, which share one registry.
 */
#include "game/app/home_scene.h"

#include "game/common/game_debug.h"
#include "game/common/pools/pool_manager.h"
#include "game/home/chefs/character_skin_popup_view.h"
#include "game/home/home_screen_view.h"
#include "game/home/quests/quest_popup_view.h"
#include "game/home/recipes/recipe_menu_popup_view.h"
#include "game/home/scores/score_history_view.h"
#include "game/home/settings/setting_popup_view.h"
#include "game/home/shop/shop_popup_view.h"
#include "game/progress/quest_handler.h"
#include "game/ui/popups/popup_registries.h"
#include "game/ui/popups/popup_view.h"

namespace sous {

void BuildHomeScene(Node& scene) {
  BuildGameDebug(scene);
  BuildPoolManager(scene);
  scene.AddChild("QuestHandler").Add<QuestHandler>();
  AddRestaurant(scene);
  AddHomeControls(scene);

  // The registry has to exist first, since the calls below add their popups to it.
  auto& popups = AddPopupRegistry<HomePopupHandler>(scene, theme::order::kPopups);
  AddCharacterSkinPopup(popups);
  AddRecipeMenuPopup(popups);
  AddSettingPopup(popups);
  AddQuestPopup(popups);
  AddScoreHistoryPopup(popups);
  AddShopPopup(popups);
}

}  // namespace sous
