#include "game/play/boosters/frozen_booster_executor.h"

#include "engine/app.h"
#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"
#include "game/play/board/board_controller.h"

namespace sous {
namespace {

constexpr int kFrozenMoves = 2;

}  // namespace

void FrozenBoosterExecutor::InitilizeBoosterType() {
  boosterType = BoosterType::Frozen;
  Hide(animFrozen);
}

Task<> FrozenBoosterExecutor::Executing(bool isFree) {
  BoardController::SetBoardState(BoardState::Handling);
  co_await AutoExecuting(isFree);
  BoardController::SetBoardState(BoardState::UserDrag);
}

Task<> FrozenBoosterExecutor::AutoExecuting(bool isFree) {
  co_await FreezeLine(isFree);
  EventDispatcher::Push(EventId::UpdateBoosterUI);
}

Task<> FrozenBoosterExecutor::FreezeLine(bool isFree) {
  co_await Seconds(kLeadInTime);
  const auto frost = Show(animFrozen);
  AudioController::PlaySFX(boosterType);
  co_await Seconds(animFrozen->Duration());
  // No save holds the freeze, so it is paid for in the frame that it begins, and not begun as the
  // game ends: the continued game would not have it.
  if (!isFree && App::Current().IsFinishing()) co_return;
  if (!isFree) Pay();
  co_await BoardController::Instance()->BoosterFreezePrepare(kFrozenMoves);
  co_await NextFrame();
}

}  // namespace sous
