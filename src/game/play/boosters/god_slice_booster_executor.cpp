/*
 * Cuts a column in two ways: a run from the bar waits for the player's pick and pays with the
 * clear, while an automatic run takes its column from `colSelected` and costs nothing. Both end in
 * Cut, which keeps the blade up through the clear and hides it a frame before the run returns.
 */
#include "game/play/boosters/god_slice_booster_executor.h"

#include <utility>

#include "game/audio/audio_controller.h"
#include "game/play/board/board_controller.h"

namespace sous {
namespace {

constexpr float kLingerTime = 1;

}  // namespace

Task<> GodSliceBoosterExecutor::ExecuteAutoBooster(bool isFree) {
  const BoardController::BoosterTurn turn;
  // Copied before the wait and put back after it, because another run may take or overwrite
  // `colSelected` meanwhile: if column 3 is asked for during a cut of column 5, column 3 is still
  // cut.
  const int column = colSelected;
  co_await Until([this] { return !IsExecuting(); });
  colSelected = column;
  co_await BoosterExecutorBase::ExecuteAutoBooster(isFree);
}

void GodSliceBoosterExecutor::InitilizeBoosterType() {
  boosterType = BoosterType::GodSlice;
  Hide(animGodSlice);
}

Task<> GodSliceBoosterExecutor::Executing(bool /*isFree*/) {
  BoardController::SetBoardState(BoardState::HandleInteractCol);
  co_await GodSlice();
  BoardController::SetBoardState(BoardState::UserDrag);
}

Task<> GodSliceBoosterExecutor::AutoExecuting(bool /*isFree*/) {
  return Cut(std::exchange(colSelected, -1), true);
}

Task<> GodSliceBoosterExecutor::GodSlice() {
  const BoardController::BoosterTurn turn;
  const Vec2i cell = co_await PickCell();
  co_await Cut(cell.x, false);
}

Task<> GodSliceBoosterExecutor::Cut(int column, bool autoFree) {
  const Ref<BoardController> board = BoardController::Instance();
  {
    const auto blade = Show(animGodSlice->SetPosition(board->GetCenterPositionOfCol(column)));
    AudioController::PlaySFX(boosterType);
    co_await Seconds(kSwingTime);
    // The cut that a cleared block is owed is free.
    if (!autoFree) PayWithClear();
    co_await board->BoosterGodSliceClearCol(column, autoFree);
    co_await Seconds(kLingerTime);
  }
  co_await NextFrame();
}

}  // namespace sous
