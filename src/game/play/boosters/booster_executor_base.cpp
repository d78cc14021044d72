#include "game/play/boosters/booster_executor_base.h"

#include "game/play/board/board_controller.h"

namespace sous {

Task<> BoosterExecutorBase::ExecuteBooster(bool isFree) {
  return Run([this, isFree] { return Executing(isFree); });
}

Task<> BoosterExecutorBase::ExecuteAutoBooster(bool isFree) {
  return Run([this, isFree] { return AutoExecuting(isFree); });
}

Task<Vec2i> BoosterExecutorBase::PickCell() {
  BoardController::Instance()->ResetCellSelected();
  co_await Seconds(kLeadInTime);
  co_await Until([] { return BoardController::GridSelected() != BoardController::kNoCell; });
  const Vec2i cell = BoardController::GridSelected();
  BoardController::Instance()->ResetCellSelected();
  co_return cell;
}

}  // namespace sous
