/*
 * Shows one currency balance and redraws it on that currency's event. The event's data is ignored:
 * the amount is read from the player record each time. The first draw is made by hand, without
 * waiting for an event.
 */
#include "game/ui/hud/coin_hud.h"

#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/records/db_controller.h"
#include "game/ui/popups/popup_registries.h"

namespace sous {

void CoinHUD::OnInitialize() {
  button = GetNode().Get<Button>();
  RegisterEventClick();
  EventDispatcher::Register(coinEvent, coinListener);
  OnUpdateUI({});
}

// The listener is bound to this object, so it must not stay registered beyond it.
void CoinHUD::OnDestroy() { EventDispatcher::RemoveCallback(coinEvent, coinListener); }

void CoinHUD::RegisterEventClick() { button->onClick.Set({this, &CoinHUD::OnClickHUDAction}); }

void CoinHUD::OnUpdateUI(const std::any& /*data*/) {
  UpdateValueHUD(UserRecord().GetCurrency(currencyType), initialized);
}

void CoinHUD::OnClickHUDAction() const {
  const Ref<HomePopupHandler> registry = HomePopupHandler::Instance();
  const Ref<PopupBase> shop = registry ? registry->GetPopupWithType(PopupType::ShopPopup) : nullptr;
  // Without a home popup registry the tap does nothing, and a shop that is not closed is not
  // opened again.
  if (!shop || !shop->IsClosed()) return;
  AudioController::PlaySFX(SFXAudioType::OpenPopup);
  AnalyticManager::LogEvent(AnalyticEventKey::OpenShop, analyticsName);
  registry->ShowPopupType(PopupType::ShopPopup);
}

}  // namespace sous
