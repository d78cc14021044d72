/*
 * Carries out the boosters and the chef's skills on the grid. A clear takes its blocks off the
 * grid at once and collects their animations as tasks; when these have ended, `SettleAfterClear`
 * starts the pass that lets the rest fall. The overheat and slice boosters also score through
 * `ScoreClears`, while the random clear of the skill adds no score.
 */
#include <utility>

#include "game/common/list_extensions.h"
#include "game/content/level/calculate_mapping.h"
#include "game/play/board/board_controller.h"

namespace sous {

Task<> BoardController::BoosterFreezePrepare(int turn) {
  turnFreeze = turn;
  SetSpriteFreezePrepare(true);
  co_await NextFrame();
}

void BoardController::SetSpriteFreezePrepare(bool freeze) const {
  for (const auto& block : lstPrepare) block->SetFreeze(freeze);
}

Task<> BoardController::BoosterOverheatClearRow(int row) {
  int rowScore = 0;
  std::vector<Task<>> burns;
  for (const Ref<Ingredient>& block : BlocksInRow(row)) {
    rowScore += block->Score();
    burns.push_back(ClearIngredientWithBurn(*block));
  }
  co_await ScoreClears(std::move(burns), rowScore, GetCenterPositionOfRow(row), durationClear);
  co_await SettleAfterClear(false);
}

Task<> BoardController::BoosterGodSliceClearCol(int col, bool autoFree) {
  int count = 0;
  std::vector<Task<>> cuts;
  for (int row = 0; row < boardSize.y; ++row) {
    const Ref<Ingredient> block = BlockAt({col, row});
    if (!block) continue;
    ++count;  // One point whatever its size: the rest of it comes back.
    // The cut comes before the pieces, because it frees the cells that they are placed in.
    cuts.push_back(ClearIngredientWithSlice(*block));
    if (block->Size() > 1) cuts.push_back(GenerateIngredientSlice(*block, col));
  }
  co_await ScoreClears(std::move(cuts), count, GetCenterPositionOfCol(col), durationClear);
  // Only a cut owed by a cleared block was counted in `cutsOwed`; one that the player chose must
  // not lower it. It is settled before the next pass starts.
  if (autoFree) cutsOwed = std::max(cutsOwed - 1, 0);
  co_await SettleAfterClear(autoFree);
}

// Puts back what is left of a block on either side of the cut column, as half-open ranges of
// columns. A block of size 4 at x 2, cut at 3, gives 2 to 3 and 4 to 6: a piece of size 1 at x 2
// and one of size 2 at x 4.
Task<> BoardController::GenerateIngredientSlice(Ingredient& block, int xSlice) {
  const Vec2i anchor = block.GridPos();
  const IngredientType type = block.IngredientType();
  std::vector<Task<>> fades;
  for (const auto& [first, end] :
       {std::pair(anchor.x, xSlice), std::pair(xSlice + 1, anchor.x + block.Size())}) {
    // A cut through an end cell leaves nothing on that side.
    if (end <= first) continue;
    const auto spawn = CalculateMapping::IngredientBlock(type, end - first, {first, anchor.y});
    if (const auto piece = Place(spawn, true)) {
      fades.push_back(piece->PlayFadeAppearAnim(durationClear, kBlockEffectTime));
    }
  }
  co_await WhenAll(std::move(fades));
  co_await NextFrame();
}

Task<> BoardController::ClearIngredientWithBurn(Ingredient& block) {
  return CollectAndRemove(block, &Ingredient::PlayBurnAndDisappearAnim);
}

Task<> BoardController::ClearIngredientWithSlice(Ingredient& block) {
  return CollectAndRemove(block, &Ingredient::PlaySliceAndDisappearAnim);
}

Task<> BoardController::ClearIngredientWithPunchScale(Ingredient& block) {
  return CollectAndRemove(block, &Ingredient::PlayPunchScaleAndDisappearAnim);
}

Task<std::vector<Ref<Ingredient>>> BoardController::GetInredientToSlash(int /*amount*/) const {
  // A copy is shuffled, since `lstIngredients` has an order of its own to keep.
  std::vector<Ref<Ingredient>> blocks = lstIngredients;
  if (blocks.empty()) co_return blocks;
  ListExtensions::ShuffleList(blocks);
  co_await NextFrame();
  co_return blocks;
}

// `amount` must not exceed the number of blocks, or `at` throws after some of them have already
// left the grid.
Task<> BoardController::CharacterSkillClearRandomIngredient(std::vector<Ref<Ingredient>> blocks,
                                                            int amount) {
  std::vector<Task<>> clears;
  clears.reserve(amount);
  for (int i = 0; i < amount; ++i) clears.push_back(ClearIngredientWithPunchScale(*blocks.at(i)));
  co_await WhenAll(std::move(clears));
  co_await Seconds(durationClear);
  co_await SettleAfterClear(false);
}

std::optional<Vec2> BoardController::GetEmptyPosition(const Ingredient& block) const {
  for (int row = 0; row < boardSize.y; ++row) {
    for (int x = 0; x < boardSize.x; ++x) {
      if (IsFree({x, row}, block.Size())) return CenterOf({x, row});
    }
  }
  return std::nullopt;
}

// Compares cells, not positions: a target inside the block's present cell changes nothing and
// gives false.
Task<bool> BoardController::TeleNewPosition(Ingredient& block, Vec2 position) {
  const Vec2i cell = CellAt(position);
  const bool moves = cell != block.GridPos();
  if (moves) {
    MoveInGrid(block, cell);
    block.SetPositionIngredient(CenterOf(cell));
  }
  co_await NextFrame();
  co_return moves;
}

Task<> BoardController::CharacterSkillTeleportDone(Ref<Ingredient> /*block*/) {
  co_await NextFrame();
  const bool empty = co_await CheckEmptyBoard();
  // Shares the token of the last pass instead of cancelling it, and leaves the board in Handling
  // for the caller to hand back.
  co_await BoardChecking(false, empty, CurrentPassToken());
}

// Not a coroutine, so the ingredient is counted and the block is off the grid when the call
// returns; only the animation is left to await.
Task<> BoardController::CollectAndRemove(Ingredient& block, Disappearance disappearance) {
  // A booster block that goes this way is neither cooked nor set off.
  if (!block.IsBooster()) AddIngredientToCook(block.IngredientType());
  return RemoveBlock(block, disappearance);
}

Task<> BoardController::SettleAfterClear(bool autoFree) {
  const bool empty = co_await CheckEmptyBoard();
  // An emptied board passes true for `firstEndLoop`, so the rows due are worked out as after a
  // move. The new token cancels any pass still under way.
  co_await BoardChecking(autoFree, empty, NewPassToken());
}

}  // namespace sous
