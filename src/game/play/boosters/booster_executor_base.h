#pragma once

#include "game/common/game_enums.h"
#include "game/play/boosters/executor.h"

namespace sous {

/// Animates one booster and has the board do its work.
class BoosterExecutorBase : public Executor {
 public:
  sous::BoosterType BoosterType() const { return boosterType; }
  /// Whether this run has begun its clear, whose price is paid with the save of it.
  bool OwesCharge() const { return owesCharge; }

  /// The run that a button starts.
  Task<> ExecuteBooster(bool isFree);
  /// The run that a cleared booster block starts.
  virtual Task<> ExecuteAutoBooster(bool isFree);

 protected:
  /// Sets the type and hides the effect.
  virtual void InitilizeBoosterType() = 0;
  virtual Task<> Executing(bool isFree) = 0;
  virtual Task<> AutoExecuting(bool isFree) = 0;

  /// Waits, without a limit, for the player to choose a cell.
  static Task<Vec2i> PickCell();
  /// Spends one of the stock and of this game's allowance, for a run from the bar that acts now.
  void Pay();
  /// The same, with the save of the clear that the board starts next.
  void PayWithClear();

  sous::BoosterType boosterType = BoosterType::RandomBooster;

 private:
  void OnStart() override { InitilizeBoosterType(); }

  bool owesCharge = false;
};

}  // namespace sous
