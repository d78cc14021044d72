/*
 * Lets the player pick a row, shows the flame across it and has the board clear it. The board
 * state asks for a row before the wait, and goes back to the player once the flame is hidden and
 * one more frame has passed.
 */
#include "game/play/boosters/overheat_booster_executor.h"

#include "game/audio/audio_controller.h"
#include "game/play/board/board_controller.h"
#include "game/play/boosters/animation_hash.h"

namespace sous {

void OverheatBoosterExecutor::InitilizeBoosterType() {
  boosterType = BoosterType::Overheat;
  Hide(animFlame);
}

Task<> OverheatBoosterExecutor::Executing(bool /*isFree*/) {
  BoardController::SetBoardState(BoardState::HandleInteractRow);
  co_await Overheat();
  BoardController::SetBoardState(BoardState::UserDrag);
}

Task<> OverheatBoosterExecutor::AutoExecuting(bool /*isFree*/) { co_await NextFrame(); }

Task<> OverheatBoosterExecutor::Overheat() {
  const BoardController::BoosterTurn turn;
  const Vec2i cell = co_await PickCell();
  co_await Burn(cell.y);
  co_await NextFrame();
}

Task<> OverheatBoosterExecutor::Burn(int row) {
  const Ref<BoardController> board = BoardController::Instance();
  animFlame->Rebind();
  const auto flame = Show(animFlame->GetNode().SetPosition(board->GetCenterPositionOfRow(row)));
  animFlame->Play(AnimationHash::Appear());
  AudioController::PlaySFX(boosterType);
  // The clear starts at half the clip, and the flame stays a full clip after it: with a clip of 1
  // second, 0.5 before and 1 after.
  co_await Seconds(clipAppear.length / 2);
  PayWithClear();
  co_await board->BoosterOverheatClearRow(row);
  co_await Seconds(clipAppear.length);
}

}  // namespace sous
