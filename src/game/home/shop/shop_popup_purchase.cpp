/*
 * Takes a tap on a row through payment to the grant. `PurchaseItem` turns away what cannot be sold
 * now and sends the rest one of three ways: coins, an advertisement or a gift. Success on each way
 * ends in `OnPurchaseComplete`, which grants and books first and only then lets the shop, if there
 * is one, show the rewards. The latest purchase and the awaited advertisement are kept in
 * `AppState`, outside the popup, because the answer may come after it has gone.
 */
#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_controller.h"
#include "game/home/shop/product_sale.h"
#include "game/home/shop/shop_popup.h"
#include "game/progress/db_mapping_main.h"
#include "game/progress/quest_handler.h"
#include "game/ui/popups/notify_popup_handler.h"

namespace sous {
namespace {

ShopPopup::Purchase& LatestPurchase() { return AppState<ShopPopup::Purchase>(); }

/// The purchase whose advertisement has not answered yet. A second request would fail it.
struct AwaitedAd {
  // Empty while none is awaited. It holds one purchase, and a newer request replaces it.
  std::optional<ShopPopup::Purchase> purchase;
};

// Both have to match, because a pooled row that has moved on to another product stands for another
// purchase.
bool IsSame(const ShopPopup::Purchase& a, const ShopPopup::Purchase& b) {
  return a.row == b.row && a.product == b.product;
}

bool IsAwaitingAd(const ShopPopup::Purchase& purchase) {
  const auto& awaited = AppState<AwaitedAd>().purchase;
  return awaited && IsSame(*awaited, purchase);
}

/// Ends the wait of `purchase`, but not that of a later one.
void EndAwaitingAd(const ShopPopup::Purchase& purchase) {
  // If A waits and B is then requested, B takes its place, and the late answer for A leaves B
  // waiting.
  if (IsAwaitingAd(purchase)) AppState<AwaitedAd>().purchase.reset();
}

void Notify(std::string message) {
  NotifyPopupHandler::Instance()->ShowPopupNotification(std::move(message), {}, "Ok");
}

}  // namespace

Ref<ShopItem> ShopPopup::CurrentPurchasedItem() { return LatestPurchase().row; }

std::shared_ptr<const IProduct> ShopPopup::CurrentProduct() { return LatestPurchase().product; }

void ShopPopup::PurchaseItem(ShopItem& row) {
  const Purchase purchase{row, row.ItemProduct()};
  const IProduct& product = *purchase.product;
  // Between the first sale of a random pack and the refresh, the row still offers it at 100
  // although it now costs 150. The price check refuses a tap in that time.
  if (IsSoldOut(product) || ShopRandomBoosterItem::IsPriceOutOfDate(product) ||
      IsAwaitingAd(purchase)) {
    return;
  }

  AudioController::PlayClick();
  // Set only after the checks, so a refused tap leaves `CurrentProduct` as it was.
  LatestPurchase() = purchase;
  switch (product.purchaseType) {
    case PurchaseType::ExchangeCurrency: ExchangeCurrency(purchase); break;
    case PurchaseType::WatchAd: WatchAd(purchase); break;
    case PurchaseType::Gift: OnPurchaseComplete(purchase); break;
  }
}

void ShopPopup::ExchangeCurrency(const Purchase& purchase) {
  const int price = static_cast<int>(purchase.product->price);
  const ExchangeCurrencyType exchange = purchase.product->GetExchangeCurrencyType();
  const bool inSilver = exchange == ExchangeCurrencyType::SilverExchange;
  const CurrencyType coin = inSilver ? CurrencyType::SilveCoin : CurrencyType::GoldCoin;
  if (exchange != ExchangeCurrencyType::None && DBMappingMain::CanSpendCurrency(coin, price)) {
    OnPurchaseComplete(purchase);
    // Counts completed exchanges only, not those refused for lack of coins.
    QuestHandler::AddTotalExchangeCurrency();
  } else {
    Notify(fmt::format("You dont have enough {} {}", price, inSilver ? "Silvers" : "Golds"));
  }
}

void ShopPopup::WatchAd(const Purchase& purchase) {
  // Noted before the request, so that an answer given during the call still finds a wait to end.
  AppState<AwaitedAd>().purchase = purchase;
  // Both callbacks hold their own copy of the purchase, since the reference passed in may be gone
  // when they run.
  AdFactory::ShowAdForGift(Action::Unowned([purchase] {
                             EndAwaitingAd(purchase);
                             // The limit may have been reached while the advertisement loaded.
                             if (!IsSoldOut(*purchase.product)) OnPurchaseComplete(purchase);
                           }),
                           Action::Unowned([purchase] {
                             EndAwaitingAd(purchase);
                             OnPurchaseFailed(purchase);
                           }));
}

void ShopPopup::OnPurchaseComplete(const Purchase& purchase) {
  std::vector<Sprite> granted = GrantProduct(*purchase.product);
  BookPurchase(*purchase.product);
  // Without a shop the purchase still counts; only the show and the refresh are left out.
  if (const Ref<ShopPopup> shop = Instance()) {
    shop->Launch(shop->SetProductPurchasedItem(purchase, std::move(granted)));
  }
  AudioController::PlaySFX(SFXAudioType::UnlockItem);
}

void ShopPopup::OnPurchaseFailed(const Purchase& purchase) {
  Notify("You have failed to purchased. Please try again!");
  if (purchase.product) {
    AnalyticManager::LogEvent(AnalyticEventKey::PurchaseIAPFailed, purchase.product->ProductID);
  }
}

// Takes its arguments by value, because the coroutine goes on after its caller has returned and
// references could dangle.
Task<> ShopPopup::SetProductPurchasedItem(Purchase purchase, std::vector<Sprite> granted) {
  const Ref<ShopItem> row = purchase.row;
  // The row may have been hidden, returned to the pool or given another product since the tap.
  // Then nothing rises, but the refresh below still follows.
  if (row && row->IsActiveAndEnabled() && row->ItemProduct() == purchase.product) {
    row->ShowPurchase(granted);
  }
  co_await Seconds(ShopItem::kPurchaseShowTime);
  // The list is empty if the shop was closed during the wait, and the check would switch its
  // product panel on again.
  if (!ListShopItem.empty()) CheckPurchasedProducts();
}

}  // namespace sous
