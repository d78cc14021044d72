/*
 * Clears rows and blocks and turns them into score, ingredients and chef power. The grid,
 * `tempScoreAdd` and `dictReserve` change first, and the animations only show what has already
 * happened. Score and ingredients pile up over the steps of a pass until `HandOver` passes them on
 * and saves. Chef power is credited separately, once the animations have ended.
 */
#include <utility>

#include "engine/core/find.h"
#include "game/audio/audio_controller.h"
#include "game/common/pools/pool_manager.h"
#include "game/common/saturate.h"
#include "game/play/board/board_controller.h"
#include "game/play/boosters/booster_execute_handler.h"
#include "game/play/boosters/god_slice_booster_executor.h"
#include "game/play/chef/chef_character_handler.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/effects/combo_effect.h"
#include "game/play/effects/gameplay_effect.h"
#include "game/play/gameplay_controller.h"

namespace sous {
namespace {

constexpr int kComboBannerRow = 7;

}  // namespace

Task<bool> BoardController::CheckingClear() {
  // Each clearing step may earn one cut, so the mark that `OweCut` sets is lifted here.
  stepEarnedCut = false;
  std::vector<Task<>> clears;
  for (int row = 0; row < boardSize.y; ++row) {
    if (!CheckFullRow(row)) continue;
    DoVibration();
    // Raised before the row is taken, because `TakeRow` multiplies by it. From a count of 0, two
    // full rows worth 8 points each score 8 and then 16. The count is not reset here, so it
    // carries into the next step.
    ++tempCountCombo;
    clears.push_back(ClearRow(row));
  }
  if (clears.empty()) co_return false;

  co_await WhenAll(std::move(clears));
  if (tempCountCombo > 1) {
    ComboEffectHandler::SpawnComboEffect(ComboEffectType::ComboX, tempCountCombo,
                                         GetCenterPositionOfRow(kComboBannerRow));
  }
  co_return true;
}

// `TakeRow` runs during the call, before anything is awaited, so rows cleared together are off the
// grid before the first animation is waited for.
Task<> BoardController::ClearRow(int row) { return ShowRowClear(TakeRow(row)); }

BoardController::TakenRow BoardController::TakeRow(int row) {
  TakenRow taken{.row = row, .blocks = BlocksInRow(row)};
  for (const Ref<Ingredient>& block : taken.blocks) {
    taken.points += block->Score();
    // Must come before the deletion: a GodSlice block is asked for its column while it still
    // stands in the grid.
    HandleClearBlockType(*block);
    DeleteIngredientInGridCell(*block, true);
  }
  // Both figures are kept, since the chef is charged with the plain points and the player gets the
  // multiplied score.
  taken.score = taken.points * ComboFactor();
  AddScoreGame(taken.score);
  return taken;
}

Task<> BoardController::ShowRowClear(TakenRow taken) {
  AudioController::PlaySFX(SFXAudioType::ClearRow);
  const Vec2 position = GetCenterPositionOfRow(taken.row);
  GameplayEffectHandler::SpawnGameplayEffect(GameplayEffectType::ClearFullRowEffect, position,
                                             durationClear);
  std::vector<Task<>> clears;
  for (const Ref<Ingredient>& block : taken.blocks) {
    clears.push_back(Disappear(*block, &Ingredient::PlayShakeAndDisappearAnim));
  }
  co_await WhenAll(std::move(clears));
  CreditClear(taken.points, taken.score, position);
  co_await NextFrame();
}

// Ordinary blocks go to the kitchen, Frozen starts its booster and GodSlice earns a cut. Any other
// booster block has no effect here.
void BoardController::HandleClearBlockType(const Ingredient& block) {
  if (!block.IsBooster()) {
    AddIngredientToCook(block.IngredientType());
  } else if (block.BoosterType() == BoosterType::Frozen) {
    BoosterExecuteHandler::StartAutoBooster(BoosterType::Frozen, true);
  } else if (block.BoosterType() == BoosterType::GodSlice) {
    OweCut(block.GridPos().x);
  }
}

Task<> BoardController::ClearIngredient(Ingredient& block) {
  return RemoveBlock(block, &Ingredient::PlayShakeAndDisappearAnim);
}

void BoardController::AddIngredientToCook(IngredientType type) {
  auto* entry = FindFirst(dictReserve, &IngredientCollected::ingredientType, type);
  // A type not met before is appended with 0 and then counted, so clearing A, B, A leaves A with 2
  // and B with 1.
  ++(entry ? *entry : dictReserve.emplace_back(type, 0)).Amount;
}

void BoardController::AddScoreGame(int score) { AddSaturating(tempScoreAdd, score); }

Task<> BoardController::FinalPushData() {
  HandOver();
  co_await NextFrame();
}

void BoardController::HandOver() {
  // The list is emptied before the payments run, so each runs once, and one added meanwhile waits
  // for the next hand-over. They come before the save so that it holds the price.
  for (const Action& pay : std::exchange(paidAtHandOver, {})) pay();
  SendScoreUpdateBoardScore();
  SendReserveDishUpdateOrder();
  // In the same frame as the score, so that rows which have scored never come back in a save.
  SaveBoardGame();
}

void BoardController::SendScoreUpdateBoardScore() {
  // Reset in the same step, so that a second hand-over does not push the same score again.
  GameplayController::OnPushScore(std::exchange(tempScoreAdd, 0));
}

void BoardController::SendReserveDishUpdateOrder() {
  bool completeDish = false;
  CustomerController::TakeCellIngredients(std::exchange(dictReserve, {}), completeDish);
  if (completeDish) {
    ChefCharacterHandler::Instance()->SwitchCharacterState(CharacterPoseType::CompleteDish);
  }
}

void BoardController::OweCut(int column) {
  const auto slicer =
      BoosterExecuteHandler::GetBoosterExecutor<GodSliceBoosterExecutor>(BoosterType::GodSlice);
  // Without an executor the step's mark stays unset. With one, the first GodSlice block sets it,
  // so a second block cleared in the same step gets no cut.
  if (!slicer || std::exchange(stepEarnedCut, true)) return;

  ++cutsOwed;
  // The running pass has to end before the cut starts, as the cut settles the board with a pass of
  // its own. The column is set before the start, for the run to find.
  CancelBoard();
  slicer->colSelected = column;
  BoosterExecuteHandler::StartAutoBooster(BoosterType::GodSlice, true);
}

Task<> BoardController::RemoveBlock(Ingredient& block, Disappearance disappearance) {
  DeleteIngredientInGridCell(block, true);
  return Disappear(block, disappearance);
}

Task<> BoardController::Disappear(Ingredient& block, Disappearance disappearance) {
  co_await (block.*disappearance)(kBlockEffectTime);
  // Given back to the pool only after the animation, which still needs the block.
  PoolManager::DeSpawn(PoolType::Ingredient, block);
}

Task<> BoardController::ScoreClears(std::vector<Task<>> clears, int points, Vec2 position,
                                    float pause) {
  // The factor is read before the wait, so a combo that changes during the animations does not
  // alter this score.
  const int score = points * ComboFactor();
  AddScoreGame(score);
  co_await WhenAll(std::move(clears));
  if (pause > 0) co_await Seconds(pause);
  CreditClear(points, score, position);
}

void BoardController::CreditClear(int points, int score, Vec2 position) {
  ChefCharacterHandler::Instance()->AddPowerScore(points);
  if (score > 0) {
    ScoreFly& label = CreateScoreFly(position);
    // The label flies on its own routine, and the clear does not wait for it.
    label.StartRoutine(label.InitializeFly(position, score));
  }
}

}  // namespace sous
