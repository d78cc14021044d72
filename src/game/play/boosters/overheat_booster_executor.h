#pragma once

#include "engine/animation/animator.h"
#include "game/play/boosters/booster_executor_base.h"

namespace sous {

/// Burns one row off the board.
class OverheatBoosterExecutor : public BoosterExecutorBase {
 public:
  Ref<Animator> animFlame;
  /// The row catches fire half-way through it.
  AnimationClip clipAppear;

 private:
  void InitilizeBoosterType() override;
  Task<> Executing(bool isFree) override;
  Task<> AutoExecuting(bool isFree) override;
  Task<> Overheat();
  Task<> Burn(int row);
};

}  // namespace sous
