#include "game/play/boosters/frozen_booster_executor.h"

#include <utility>

#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"
#include "game/common/game_config.h"
#include "game/play/board/board_controller.h"

namespace sous {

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
  const Ref<BoardController> board = BoardController::Instance();
  // The freeze is on once this returns, and its frame is still to come.
  Task<> freeze = board->BoosterFreezePrepare(GameConfig::FrozenMoves);
  if (!isFree) {
    // The price and the freeze go into one save. A run from the bar began on the player's turn, so
    // no pass has changed the board since it was stored; a cleared block's freeze is stored with
    // the hand-over of its pass.
    Pay();
    board->SaveBoardGame();
  }
  co_await std::move(freeze);
  co_await NextFrame();
}

}  // namespace sous
