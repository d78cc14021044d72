/*
 * Shows whether a booster can be used and starts it when clicked. Drawing and clicking share
 * `ConditionUseBooster`, which needs stock, uses left in this game and no other booster at work.
 */
#include "game/play/boosters/button_booster_ui.h"

#include <string>

#include "game/audio/audio_controller.h"
#include "game/common/event_dispatcher.h"
#include "game/content/so_container.h"
#include "game/play/board/board_controller.h"
#include "game/play/boosters/booster_execute_handler.h"
#include "game/play/gameplay_controller.h"
#include "game/records/db_controller.h"

namespace sous {

void ButtonBoosterUI::UpdateUI() const {
  const BoosterMenuSO& menu = SOContainer::BoosterMenu();
  const BoosterDataSO* booster = menu.GetBoosterData(boosterType);
  if (!booster) return;

  const bool usable = ConditionUseBooster();
  txtStock->SetText(std::to_string(Stock()));
  imgBtnBooster->sprite = usable ? menu.SprFrameNormal : menu.SprFrameGrey;
  imgIconBooster->sprite = usable ? booster->icon : booster->iconGrey;
}

bool ButtonBoosterUI::ConditionUseBooster() const {
  if (boosterType == BoosterType::RandomBooster) return false;
  // A second freeze is refused while one still lasts.
  if (boosterType == BoosterType::Frozen && BoardController::IsTurnFreeze()) return false;
  return RunRecord().UsesLeft(boosterType) > 0 && Stock() > 0 &&
         !BoardController::IsTurnBoosterUsing();
}

void ButtonBoosterUI::OnBtnBoosterClick() const {
  // Checked again because the button is redrawn only on events, so its look may lag behind the
  // game.
  if (!GameplayController::IsUserTurn() || !ConditionUseBooster()) return;
  AudioController::PlayClick();
  // The run pays when it acts: a pick that is never made, or a game left first, costs nothing.
  BoosterExecuteHandler::StartBooster(boosterType, false);
  EventDispatcher::Push(EventId::UpdateBoosterUI);
}

// With 3 in stock and a clear begun, this gives 2. Once paid, the record holds 2 and nothing is
// owed, so the number does not jump.
int ButtonBoosterUI::Stock() const {
  const auto run = BoosterExecuteHandler::GetBoosterExecutor<BoosterExecutorBase>(boosterType);
  const int owed = run && run->OwesCharge() ? 1 : 0;
  return UserRecord().GetBooster(boosterType).stockAmount - owed;
}

}  // namespace sous
