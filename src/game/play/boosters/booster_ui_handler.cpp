/*
 * Readies the buttons, then redraws them all at every `UpdateBoosterUI`; the first redraw is made
 * by hand, without waiting for an event.
 */
#include "game/play/boosters/booster_ui_handler.h"

#include "game/play/boosters/button_booster_ui.h"

namespace sous {

Task<> BoosterUIHandler::InitializeNew() {
  for (const auto& button : buttonBoosterUIs) button->Initialize();
  EventDispatcher::Register(EventId::UpdateBoosterUI, listener);
  UpdateBoosterUI({});
  co_await NextFrame();
}

void BoosterUIHandler::UpdateBoosterUI(const std::any& /*data*/) const {
  for (const auto& button : buttonBoosterUIs) button->UpdateUI();
}

}  // namespace sous
