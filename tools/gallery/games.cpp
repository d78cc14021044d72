/*
 * Plays two games for the gallery: the first shows the boosters and one chef's skill, the second
 * another chef's skill, a revive and an ad break. The helpers fill the board, wait for the
 * player's turn and take shots at set delays after a press. The first game ends with the pause
 * popup open, and the second starts from its replay button, so the two cannot change places.
 */
#include <algorithm>
#include <string>

#include "gallery/sitting.h"
#include "game/common/game_config.h"
#include "game/play/board/board_controller.h"
#include "game/play/chef/chef_character_handler.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"
#include "pilot/board_player.h"

namespace sous {
namespace {

constexpr Vec2i kPickedCell{3, 1};

void AwaitTurn(Sitting& sitting) { sitting.Await(GameplayController::IsUserTurn, "a turn"); }

/// Moves that clear little, so that there is something on the board to look at.
void PileUp(Sitting& sitting, int rows) {
  AwaitTurn(sitting);
  // Rows count from zero: with five rows, play goes on until some block has a y of 4 or more. An
  // empty board counts as low, since all_of holds for no blocks.
  const auto isLower = [rows](const auto& block) { return block->GridPos().y < rows - 1; };
  while (std::ranges::all_of(BoardController::Instance()->LstIngredients(), isLower)) {
    PlayMove(sitting, LegalMoves().back());
    AwaitTurn(sitting);
  }
}

void ShowTargetedBooster(Sitting& sitting, std::string_view button, const std::string& name) {
  PileUp(sitting, 5);
  sitting.Press(button);
  // The finger stays down during the first shot, which therefore shows the cell while it is being
  // picked.
  sitting.Down(ScreenPointOfCell(kPickedCell));
  sitting.Snap(name + "_pick");
  sitting.Up();
  sitting.Snap(name, 0.45f);
  sitting.Snap(name + "_later", 0.4f);
}

void ReleaseSkill(Sitting& sitting, const std::string& name) {
  PileUp(sitting, 5);
  // Adds the whole maximum at once, so that the skill need not be earned by play.
  ChefCharacterHandler::Instance()->AddPowerScore(GameConfig::MaxPowerChef);
  sitting.Snap(name + "_full_power");
  AwaitTurn(sitting);
  sitting.Press("btnUsePowerSkill");
  sitting.Snap(name + "_cut_in", 0.8f);
}

void ShowCeleste(Sitting& sitting) {
  sitting.Press("ButtonPlay");
  sitting.Snap("start_sign", 1.5f);
  PileUp(sitting, 5);
  const BoardMove move = BestMove();
  sitting.Down(ScreenPointOfCell(move.from));
  // The drag stays in the row of the block, since a move names only the column it goes to.
  sitting.Move(ScreenPointOfCell({move.toColumn, move.from.y}));
  sitting.Snap("dragging");
  sitting.Up();
  sitting.Snap("row_clear", 0.4f);

  ShowTargetedBooster(sitting, "btnBoosterOverheat", "overheat");
  ShowTargetedBooster(sitting, "btnBoosterGodSlice", "god_slice");
  ReleaseSkill(sitting, "spoon");
  sitting.Snap("spoon_pick", 1.8f);
  // The skill waits for a block to be chosen, and any block will do, here the last in the list.
  sitting.TapAt(ScreenPointOfCell(BoardController::Instance()->LstIngredients().back()->GridPos()));
  sitting.Snap("spoon_portal", 0.35f);
  AwaitTurn(sitting);
  sitting.Press("btnBoosterFrozen");
  sitting.Snap("frost", 0.5f);
  sitting.Snap("frozen_row", 1.5f);
  sitting.PressAndSnap("PauseButton", "pause");
}

void ShowLeon(Sitting& sitting) {
  // Both are selected before the replay, so that the new game begins with them.
  UserRecord().SetSelectCharacterSkin(CharacterType::Leon, CharacterSkinType::Skin1);
  UserRecord().SetSelectRecipeSkin(RecipeSkinType::RecipeSkin_2);
  sitting.Press("ReplayButton");
  ReleaseSkill(sitting, "knife");
  sitting.Snap("knife_slashes", 1.6f);

  PlayToLose(sitting);
  sitting.Snap("revive");
  sitting.Press("AdReviveButton");
  sitting.Snap("advertisement", 1.5f);
  sitting.Press("CloseAdButton");
  AwaitTurn(sitting);
  // Lets the configured time between ad breaks go by before the second loss, after which the break
  // is expected.
  sitting.Wait(static_cast<float>(RemoteRecord().adBreakConfig.AdBreakTime));
  PlayToLose(sitting);
  sitting.Snap("ad_break");
  sitting.PressAndSnap("SkipAdButton", "lose");
}

}  // namespace

void ShowGames(Sitting& sitting) {
  // Stocked before the first game, which presses the button of each of these boosters.
  for (const auto booster : {BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen}) {
    UserRecord().AddBooster(booster, 3);
  }
  ShowCeleste(sitting);
  ShowLeon(sitting);
}

}  // namespace sous
