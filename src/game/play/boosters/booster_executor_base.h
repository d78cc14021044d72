#pragma once

#include "engine/scene/component.h"
#include "game/common/game_enums.h"

namespace sous {

/// Animates one booster and has the board do its work. A start during a run is ignored.
class BoosterExecutorBase : public Component {
 public:
  sous::BoosterType BoosterType() const { return boosterType; }
  bool IsExecuting() const { return isExecuting; }

  /// The run that a button starts.
  Task<> ExecuteBooster(bool isFree) { return Run(&BoosterExecutorBase::Executing, isFree); }
  /// The run that a cleared booster block starts.
  virtual Task<> ExecuteAutoBooster(bool isFree) {
    return Run(&BoosterExecutorBase::AutoExecuting, isFree);
  }

 protected:
  /// Sets the type and hides the effect.
  virtual void InitilizeBoosterType() = 0;
  virtual Task<> Executing(bool isFree) = 0;
  virtual Task<> AutoExecuting(bool isFree) = 0;

  /// Waits, without a limit, for the player to choose a cell.
  static Task<Vec2i> PickCell();

  sous::BoosterType boosterType = BoosterType::RandomBooster;

 private:
  void OnStart() override { InitilizeBoosterType(); }
  Task<> Run(Task<> (BoosterExecutorBase::*steps)(bool), bool isFree);

  bool isExecuting = false;
};

}  // namespace sous
