/*
 * Wraps a booster's run and settles its price. A run that acts at once calls `Pay`; one that ends
 * in a clear calls `PayWithClear`, which only marks the debt and leaves `Pay` to the board's
 * hand-over.
 */
#include "game/play/boosters/booster_executor_base.h"

#include "game/analytics/analytic_manager.h"
#include "game/common/event_dispatcher.h"
#include "game/play/board/board_controller.h"
#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"

namespace sous {

Task<> BoosterExecutorBase::ExecuteBooster(bool isFree) {
  return Run([this, isFree] { return Executing(isFree); });
}

Task<> BoosterExecutorBase::ExecuteAutoBooster(bool isFree) {
  return Run([this, isFree] { return AutoExecuting(isFree); });
}

Task<Vec2i> BoosterExecutorBase::PickCell() {
  // Drops a cell chosen earlier, which would otherwise end the wait at once.
  BoardController::Instance()->ResetCellSelected();
  co_await Seconds(kLeadInTime);
  co_await Until([] { return BoardController::GridSelected() != BoardController::kNoCell; });
  const Vec2i cell = BoardController::GridSelected();
  BoardController::Instance()->ResetCellSelected();
  co_return cell;
}

void BoosterExecutorBase::Pay() {
  // The debt ends as the stock is spent; left set, it would make the button count the same charge
  // twice.
  owesCharge = false;
  DBMappingMain::SpendBooster(boosterType, 1);
  RunRecord().SpenUseBooster(boosterType);
  EventDispatcher::Push(EventId::UpdateBoosterUI);
  AnalyticManager::LogEvent(AnalyticEventKey::UseBooster, EnumName(boosterType));
}

void BoosterExecutorBase::PayWithClear() {
  // The button shows the price as taken from here on, while the clear plays out.
  owesCharge = true;
  EventDispatcher::Push(EventId::UpdateBoosterUI);
  BoardController::Instance()->PayAtHandOver({this, [this] { Pay(); }});
}

}  // namespace sous
