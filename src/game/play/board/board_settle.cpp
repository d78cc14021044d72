/*
 * Takes the board from a move to the next moment the player may drag. Blocks fall and clears
 * repeat until nothing more clears; then a freeze, a row that is owed or a board that is too low
 * decides whether another pass follows. Passes call themselves with the same token, and tempRowAdd
 * carries the rows still owed from one to the next. Cancelling the token ends the whole chain by
 * an exception, so the steps after it do not run.
 */
#include <algorithm>
#include <utility>

#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"
#include "game/content/level/calculate_mapping.h"
#include "game/play/board/board_controller.h"
#include "game/play/gameplay_controller.h"

namespace sous {

// With firstEndLoop set, the pass works out the rows owed and goes round again with it off. Later
// passes keep it off after a push, so the debt counts down instead of being set afresh: 2 owed
// becomes 1, then 0.
Task<> BoardController::BoardChecking(bool autoFreeUserDrag, bool firstEndLoop,
                                      CancellationToken token) {
  co_await FallAndClear(token);

  if (firstEndLoop) {
    token.ThrowIfCancelled();
    tempRowAdd = CalculateMapping::GetAmountRowWillAdd(co_await CheckRowExistsInBoard());
    co_return co_await BoardChecking(autoFreeUserDrag, false, token);
  }

  // A freeze that holds 0 still keeps rows from being pushed in this pass; only the sprite goes by
  // the number.
  if (turnFreeze) {
    token.ThrowIfCancelled();
    if (co_await CheckBellowNRowInBoard(kFewestRows)) {
      EndFreeze();
      co_return co_await BoardChecking(autoFreeUserDrag, true, token);
    }
    // The combo count stays, so a combo runs on through a freeze.
    SetSpriteFreezePrepare(*turnFreeze > 0);
  } else if (tempRowAdd > 0) {
    co_await PushRow(token);
    co_return co_await BoardChecking(autoFreeUserDrag, false, token);
  } else if (const int rows = co_await CheckRowExistsInBoard(); rows < kFewestRows) {
    // Owed even when the pass below is cut short before it counts the rows again.
    tempRowAdd = CalculateMapping::GetAmountRowWillAdd(rows);
    co_return co_await BoardChecking(autoFreeUserDrag, true, token);
  } else {
    // True means a nested pass has done the settling and opened the board itself, so nothing is
    // left to do here.
    if (co_await BackupAddRow(token)) co_return;
    tempCountCombo = 0;
  }

  co_await NextFrame(token);
  if (autoFreeUserDrag) SetBoardState(BoardState::UserDrag);
}

// Adds one row per round until row kStartRows - 1 holds a block: setting tempRowAdd to 1 makes the
// next round push it.
Task<> BoardController::StartBoardChecking(CancellationToken token) {
  co_await FallAndClear(token);

  if (tempRowAdd > 0) {
    co_await PushRow(token);
  } else if (co_await CheckBellowNRowInBoard(kStartRows)) {
    tempRowAdd = 1;
  } else {
    tempCountCombo = 0;
    co_await NextFrame(token);
    SetBoardState(BoardState::UserDrag);
    co_return;
  }
  co_await StartBoardChecking(token);
}

// The nested pass always hands the board to the player, whatever autoFreeUserDrag its caller had.
Task<bool> BoardController::BackupAddRow(CancellationToken token) {
  if (!co_await CheckBellowNRowInBoard(kFewestRows)) co_return false;
  EndFreeze();
  co_await BoardChecking(true, true, token);
  co_return true;
}

// The grid changes at once and the animations then run together, so during the wait the cells
// already show where blocks will land.
Task<> BoardController::MoveAllDown(float duration) {
  std::vector<Task<>> falls;
  // From the bottom up, so that every block lands on settled ground.
  for (int row = 0; row < boardSize.y; ++row) {
    for (const Ref<Ingredient>& block : BlocksInRow(row)) {
      const Vec2i target = CheckCellGridBellow(block->GridPos().x, row, block->Size());
      block->willFall = target.y != row;
      if (block->willFall) MoveInGrid(*block, target);
      falls.push_back(block->Falling(CenterOf(target), duration));
    }
  }
  return WhenAll(std::move(falls));
}

// Goes from the second row from the top downwards, so each block moves into a row already vacated.
// The top row is left out and must be empty, which PushRow checks first.
Task<> BoardController::MoveAllUp(float duration) {
  std::vector<Task<>> rises;
  for (int row = boardSize.y - 2; row >= 0; --row) {
    for (const Ref<Ingredient>& block : BlocksInRow(row)) {
      MoveInGrid(*block, block->GridPos() + Vec2i(0, 1));
      rises.push_back(block->RaiseUp(CenterOf(block->GridPos()), duration));
    }
  }
  // The preview rises with them, into the place where its real blocks will appear.
  for (const auto& block : lstPrepare) {
    rises.push_back(block->RaiseUp(CenterOf(block->GridPos()), duration));
  }
  return WhenAll(std::move(rises));
}

CancellationToken BoardController::CurrentPassToken() {
  if (!boardCheckingCTS || boardCheckingCTS->IsCancelled()) return NewPassToken();
  return boardCheckingCTS->Token();
}

// Cancels the pass that is running before starting another. While cuts are owed the token comes
// back already cancelled, so a pass given it stops at its first check.
CancellationToken BoardController::NewPassToken() {
  CancelBoard();
  CancellationSource& source = boardCheckingCTS.emplace();
  // The last cut that is owed settles the board for all before it.
  if (cutsOwed > 0) source.Cancel();
  return source.Token();
}

Task<> BoardController::FallAndClear(CancellationToken token) {
  // Checked before the state is set, so a cancelled pass cannot put the board back into Handling.
  token.ThrowIfCancelled();
  SetBoardState(BoardState::Handling);
  for (bool cleared = true; cleared; cleared = co_await CheckingClear()) {
    token.ThrowIfCancelled();
    co_await MoveAllDown(durationBreakUpDown);
    co_await Seconds(durationBreak, token);
  }
  co_await FinalPushData();
}

Task<> BoardController::PushRow(CancellationToken token) {
  co_await Seconds(durationBreakUpDown, token);
  if (co_await CheckLose()) {
    SaveBoardGame();
    isLost = true;
    GameplayController::Instance()->OnFlowLoseGame();
    // Unwinds all the nested passes, so none of them goes on to push rows or reopen a lost board.
    throw Cancelled{};
  }
  token.ThrowIfCancelled();
  co_await MoveAllUp(durationBreakUpDown);
  AudioController::PlaySFX(SFXAudioType::GenerateRow0);
  token.ThrowIfCancelled();
  // Row 0 is built from lstSpawn, which GeneratePrepare replaces, so the row has to be placed
  // before the next preview is made.
  co_await GenerateRow0();
  token.ThrowIfCancelled();
  co_await DespawnAllPrepare();
  token.ThrowIfCancelled();
  co_await GeneratePrepare();
  tempRowAdd = std::max(tempRowAdd - 1, 0);
  co_await Seconds(durationBreak, token);
}

void BoardController::EndFreeze() {
  turnFreeze.reset();
  EventDispatcher::Push(EventId::UpdateBoosterUI);
}

}  // namespace sous
