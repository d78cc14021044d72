/*
 * Changes the record of the running game and passes it to DBController after each change.
 * AllowanceOf maps a booster type to its counter, which ResetForNewGameplay fills from the remote
 * limit, SpenUseBooster lowers and UsesLeft reads.
 */
#include "game/records/gameplay_db.h"

#include "game/common/saturate.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

/// None for a type that the booster bar does not offer.
int GameplayDB::* AllowanceOf(BoosterType type) {
  switch (type) {
    case BoosterType::Overheat: return &GameplayDB::overheatCanUse;
    case BoosterType::GodSlice: return &GameplayDB::godSlicewCanUse;
    case BoosterType::Frozen: return &GameplayDB::frozenCanUse;
    default: return nullptr;
  }
}

}  // namespace

int GameplayDB::UsesLeft(BoosterType type) const {
  const auto allowance = AllowanceOf(type);
  if (!allowance) return 0;
  if (this->*allowance > 0) return this->*allowance;
  // A counter at 0 or below means used up only under a positive limit; with limit 0 it starts at
  // 0, drops to -1 after a use, and kUnlimitedUses is still returned.
  return RemoteRecord().LimitBoosterUsed > 0 ? 0 : kUnlimitedUses;
}

void GameplayDB::ResetForNewGameplay() {
  const int limit = RemoteRecord().LimitBoosterUsed;
  *this = {
      .endGame = false, .overheatCanUse = limit, .godSlicewCanUse = limit, .frozenCanUse = limit};
  SaveItself();
}

void GameplayDB::SetEndgame() {
  endGame = true;
  SaveItself();
}

void GameplayDB::SetRevived() {
  wasRevive = true;
  SaveItself();
}

void GameplayDB::AddCurrentScore(int score) {
  AddSaturating(currentScore, score);
  SaveItself();
}

void GameplayDB::SpenUseBooster(BoosterType type) {
  const auto allowance = AllowanceOf(type);
  if (!allowance) return;
  AddSaturating(this->*allowance, -1);
  SaveItself();
}

std::optional<int> GameplayDB::FrozenMoves() const {
  // A freeze at 0 moves counts through isFreeze, and one with turnFreeze 2 but isFreeze false
  // still yields 2.
  if (!isFreeze && turnFreeze <= 0) return std::nullopt;
  return turnFreeze;
}

void GameplayDB::SaveBoard(std::span<const IngredientBoardDB> blocks,
                           std::optional<int> frozenMoves) {
  boardDatas.assign(blocks.begin(), blocks.end());
  turnFreeze = frozenMoves.value_or(0);
  isFreeze = frozenMoves.has_value();
  SaveItself();
}

void GameplayDB::SaveItself() const { DBController::Instance()->SetGAMEPLAY_DB(*this); }

}  // namespace sous
