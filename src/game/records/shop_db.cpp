#include "game/records/shop_db.h"

#include <algorithm>
#include <functional>

#include "game/common/calendar.h"
#include "game/records/daily_stamp.h"
#include "game/records/db_controller.h"
#include "game/records/entries.h"

namespace sous {
namespace {

template <class Pack>
bool HasBought(const std::deque<Pack>& packs, std::string_view productId, int times) {
  return std::ranges::any_of(
      packs, [&](const Pack& pack) { return pack.packageID == productId && pack.Amount >= times; });
}

/// What an entry of an older save would have been stamped with. It counts its `Day`, of the date of
/// the save's last start at the latest: of that date where it is that date's day of the month, else
/// of an earlier one. Without a readable start, only `Day` tells whether it is of today.
std::string OlderEntryStamp(int day) {
  const std::string& lastStart = UserRecord().userGameData.ReLoginTime;
  if (const std::optional<DateTime> started = ParseIsoText(lastStart)) {
    return DateOf(*started).day == day ? lastStart : std::string();
  }
  const DateTime now = DayTime();
  return DateOf(now).day == day ? ToIsoText(now) : std::string();
}

}  // namespace

PurchaseDailyPack::PurchaseDailyPack(std::string_view productId) : packageID(productId), Amount(1) {
  const DateTime now = DayTime();
  Day = DateOf(now).day;
  DailyTime = ToIsoText(now);
}

void PurchaseDailyPack::Reset() {
  if (DailyTime.empty()) DailyTime = OlderEntryStamp(Day);
  if (!RenewDailyStamp(DailyTime)) return;
  Amount = 0;
  // Of the day that the stamp was just renewed to.
  Day = DateOf(ParseIsoText(DailyTime).value()).day;
}

int PurchaseDailyPack::AmountToday() const { return IsOfToday() ? Amount : 0; }

bool PurchaseDailyPack::IsOfToday() const {
  return IsStampOfCurrentDay(DailyTime.empty() ? OlderEntryStamp(Day) : DailyTime);
}

void PurchaseDailyPack::AddPurchase() { AddSaturating(Amount); }

bool PurchaseDailyPack::CanPurchase() {
  if (Amount >= MaxPurchase) return false;
  AddPurchase();
  return true;
}

bool ShopDB::IsProductPurchased(std::string_view productId) const {
  return FindFirst(ListPurchaseOnlyOne, std::identity{}, productId) != nullptr;
}

bool ShopDB::IsProductPurchased(std::string_view productId, int limit) const {
  return HasBought(ListMultiplePack, productId, limit);
}

bool ShopDB::IsDailyProductPurchased(std::string_view productId) const {
  return GetDailyProductPurchasedAmount(productId) > 0;
}

int ShopDB::GetDailyProductPurchasedAmount(std::string_view productId) const {
  const PurchaseDailyPack* pack =
      FindFirst(ListDailyPack, &PurchaseDailyPack::packageID, productId);
  return pack ? pack->AmountToday() : 0;
}

void ShopDB::SetPurchaseOnlyOneProduct(std::string_view productId) {
  if (!IsProductPurchased(productId)) ListPurchaseOnlyOne.emplace_back(productId);
  Save();
}

void ShopDB::SetPurchaseMultipleProduct(std::string_view productId) {
  CountUnder(ListMultiplePack, &PurchaseMultiplePack::packageID, productId);
  Save();
}

void ShopDB::SetPurchaseUserRole(UserRoleStatus role) {
  userRoleStatus = role;
  RemovedAd = IsRemovedAd();
  Save();
}

void ShopDB::SetPurchaseDailyItem(std::string_view productId) {
  if (auto* pack = FindFirst(ListDailyPack, &PurchaseDailyPack::packageID, productId)) {
    pack->Reset();
    pack->AddPurchase();
  } else {
    ListDailyPack.emplace_back(productId);
  }
}

void ShopDB::ResetDailyData() {
  for (PurchaseDailyPack& pack : ListDailyPack) pack.Reset();
}

void ShopDB::Save() const { DBController::Instance()->SetSHOP_DB(*this); }

}  // namespace sous
