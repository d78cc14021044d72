#pragma once

#include "game/play/boosters/booster_executor_base.h"

namespace sous {

/// Cuts one column out of the board.
class GodSliceBoosterExecutor : public BoosterExecutorBase {
 public:
  /// In seconds, from the blade's showing to the cut.
  static constexpr float kSwingTime = 0.5f;

  /// The board waits for this cut, so it is not dropped during a run: it takes its turn after it.
  Task<> ExecuteAutoBooster(bool isFree) override;

  /// The blade.
  Ref<Node> animGodSlice;
  /// The column of the cleared GodSlice block; the board sets it before an automatic run.
  int colSelected = -1;

 private:
  void InitilizeBoosterType() override;
  Task<> Executing(bool isFree) override;
  Task<> AutoExecuting(bool isFree) override;
  Task<> GodSlice();
  Task<> Cut(int column, bool autoFree);
};

}  // namespace sous
