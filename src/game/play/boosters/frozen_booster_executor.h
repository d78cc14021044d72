#pragma once

#include "engine/draw/particle_system.h"
#include "game/play/boosters/booster_executor_base.h"

namespace sous {

/// Holds the preview row back for two moves.
class FrozenBoosterExecutor : public BoosterExecutorBase {
 public:
  /// The frost. It must be over before a cleared row has faded, or the freeze that a Frozen block
  /// in that row earns would come too late for the move.
  Ref<ParticleSystem> animFrozen;

 private:
  void InitilizeBoosterType() override;
  Task<> Executing(bool isFree) override;
  Task<> AutoExecuting(bool isFree) override;
  Task<> FreezeLine(bool isFree);
};

}  // namespace sous
