/*
 * Assembles the gameplay scene from parts built elsewhere and wires them to one
 * GameplayController. Customers and the chef are given the node behind the counter, the score,
 * coins and boosters go into the Hud column, and popups go into their own registry. Later steps
 * use what earlier ones return, so the order matters.
 */
#include "game/app/game_scene.h"

#include "game/ads/ad_break_popup_view.h"
#include "game/common/pools/pool_manager.h"
#include "game/play/board/board_view.h"
#include "game/play/boosters/booster_bar_view.h"
#include "game/play/boosters/booster_effects_view.h"
#include "game/play/boosters/pick_prompt_view.h"
#include "game/play/chef/chef_view.h"
#include "game/play/chef/skills_view.h"
#include "game/play/customers/customers_view.h"
#include "game/play/effects/effects_view.h"
#include "game/play/game_screen_view.h"
#include "game/play/gameplay_controller.h"
#include "game/play/popups/game_popups_view.h"
#include "game/ui/popups/popup_registries.h"
#include "game/ui/popups/popup_view.h"

namespace sous {

void BuildGameScene(Node& scene) {
  BuildPoolManager(scene);
  Node& behindCounter = AddDiner(scene);
  Node& hud = AddColumn(AddCanvas(scene, "Hud", theme::order::kHud));

  auto& game = scene.AddChild("Gameplay").Add<GameplayController>();
  const BoardParts board = AddBoard(scene);
  // The controller is added before its parts exist, so its references are filled in one by one
  // from here on and must not be used earlier.
  game.boardController = board.board;
  game.dragDropController = board.dragging;
  game.customerController = BuildCustomers(behindCounter, hud);
  game.gobjCurrencyHandler = AddGameCoinCounters(hud);
  game.gobjScoreHandler = AddScorePlate(hud).GetNode();
  BuildEffects(scene);
  game.gameStartEffect = AddStartSign(scene);

  game.boosterUIHandler = AddBoosterBar(hud);
  game.chefCharacterHandler = AddChef(behindCounter);
  // Reached through the chef, so AddChef must have run and set cheftPowerHandler by now.
  game.gobjPowerHandler = game.chefCharacterHandler->cheftPowerHandler->GetNode();
  AddBoosters(scene, board.board);
  AddSkills(scene);
  AddPickPrompts(scene, board.board);

  // Created ahead of the popups, which are added to it below.
  auto& popups = AddPopupRegistry<GameplayPopupHandler>(scene, theme::order::kPopups);
  AddPauseButton(hud);
  AddGamePopups(popups);
  AddAdBreakPopup(popups);
}

}  // namespace sous
