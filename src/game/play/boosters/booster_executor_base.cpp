#include "game/play/boosters/booster_executor_base.h"

#include <utility>

#include "engine/core/scope_exit.h"
#include "game/play/board/board_controller.h"

namespace sous {
namespace {

constexpr float kPickDelay = 0.1f;

}  // namespace

Task<Vec2i> BoosterExecutorBase::PickCell() {
  BoardController::Instance()->ResetCellSelected();
  co_await Seconds(kPickDelay);
  co_await Until([] { return BoardController::GridSelected() != BoardController::kNoCell; });
  const Vec2i cell = BoardController::GridSelected();
  BoardController::Instance()->ResetCellSelected();
  co_return cell;
}

Task<> BoosterExecutorBase::Run(Task<> (BoosterExecutorBase::*steps)(bool), bool isFree) {
  if (std::exchange(isExecuting, true)) co_return;
  const ScopeExit release([this] { isExecuting = false; });
  co_await (this->*steps)(isFree);
}

}  // namespace sous
