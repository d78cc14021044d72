#pragma once

#include <deque>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/enums.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(UserRoleStatus, Normal, Premium, VIP)

struct PurchaseMultiplePack {
  std::string packageID;
  int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseMultiplePack, (), (packageID, Amount))

struct PurchaseDailyPack {
  std::string packageID;
  int Amount = 0;
  /// The UTC day of the month that `Amount` counts, for the builds that read no `DailyTime`.
  int Day = 0;
  int MaxPurchase = 0;
  /// When the day that `Amount` counts began to be counted; see `RenewDailyStamp`. An entry of an
  /// older save has none, and is of its `Day` no later than the save's last start.
  std::string DailyTime;

  PurchaseDailyPack() = default;
  /// Today's first purchase.
  explicit PurchaseDailyPack(std::string_view productId);

  /// Starts from 0 on a new day.
  void Reset();
  /// Whether `Amount` counts today.
  bool IsOfToday() const;
  /// What `Amount` counts of today: nothing when it counts an earlier day.
  int AmountToday() const;
  void AddPurchase();
  /// Counts a purchase if `MaxPurchase` allows one more.
  bool CanPurchase();
};
BOOST_DESCRIBE_STRUCT(PurchaseDailyPack, (), (packageID, Amount, Day, MaxPurchase, DailyTime))

/// What the shop has sold.
struct ShopDB {
  bool RemovedAd = false;
  UserRoleStatus userRoleStatus = UserRoleStatus::Normal;
  std::deque<std::string> ListPurchaseOnlyOne;
  std::deque<PurchaseMultiplePack> ListMultiplePack;
  std::deque<PurchaseDailyPack> ListDailyPack;

  bool IsPremiumUser() const { return userRoleStatus == UserRoleStatus::Premium; }
  bool IsVipUser() const { return userRoleStatus == UserRoleStatus::VIP; }
  bool IsRemovedAd() const { return RemovedAd || IsPremiumUser() || IsVipUser(); }

  /// Of a product that is sold once.
  bool IsProductPurchased(std::string_view productId) const;
  /// Whether a counted product has been bought `limit` times.
  bool IsProductPurchased(std::string_view productId, int limit) const;
  // Of today alone: a count of an earlier day is none, also while the game runs over midnight.
  bool IsDailyProductPurchased(std::string_view productId) const;
  int GetDailyProductPurchasedAmount(std::string_view productId) const;

  // These save.
  void SetPurchaseOnlyOneProduct(std::string_view productId);
  void SetPurchaseMultipleProduct(std::string_view productId);
  void SetPurchaseRemovedAd() { SetPurchaseUserRole(UserRoleStatus::Premium); }
  /// Going back to Normal does not bring the advertisements back.
  void SetPurchaseUserRole(UserRoleStatus role);

  // These do not.
  /// Counts for today; a count of an earlier day starts again from 0.
  void SetPurchaseDailyItem(std::string_view productId);
  /// Sets the stored counts of earlier days to 0.
  void ResetDailyData();

  void Save() const;
};
BOOST_DESCRIBE_STRUCT(ShopDB, (),
                      (RemovedAd, userRoleStatus, ListPurchaseOnlyOne, ListMultiplePack,
                       ListDailyPack))

}  // namespace sous
