#pragma once

#include <any>
#include <string_view>

#include "engine/ui/button.h"
#include "game/common/event_dispatcher.h"
#include "game/ui/hud/hud_item.h"

namespace sous {

/// Follows one of the player's balances. On the home screen a tap on it opens the shop.
class CoinHUD : public HUDItem {
 protected:
  CoinHUD(EventId coinEvent, std::string_view analyticsName)
      : coinEvent(coinEvent), analyticsName(analyticsName) {}

 private:
  void OnInitialize() override;
  void OnDestroy() override;
  void RegisterEventClick();
  void OnUpdateUI(const std::any& data);
  void OnClickHUDAction() const;

  EventId coinEvent;
  std::string_view analyticsName;
  Ref<Button> button;
  Callback<const std::any&> coinListener{this, &CoinHUD::OnUpdateUI};
};

class GoldCoinHUD : public CoinHUD {
 public:
  GoldCoinHUD() : CoinHUD(EventId::CurrencyGoldCoin, "CoinBar") {}
};

class SilverCoinHUD : public CoinHUD {
 public:
  SilverCoinHUD() : CoinHUD(EventId::CurrencySilveCoin, "SilverBar") {}
};

}  // namespace sous
