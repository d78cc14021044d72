/*
 * Checks how the shop record counts single, repeated and daily purchases, and how premium status
 * affects advertisements. Daily counts depend on the device clock, so most tests move it and read
 * the count both before and after ResetDailyData. Some also restart the game from older saves.
 */
#include "game/records/shop_db.h"

#include "support/records_test.h"

namespace sous {
namespace {

class ShopDBTest : public RecordsTest {
 protected:
  ShopDB& shop = ShopRecord();
};

TEST_F(ShopDBTest, EachKindOfPurchaseIsCountedByItself) {
  for (int bought = 1; bought <= 3; ++bought) {
    EXPECT_TRUE(Writes(DBKey::SHOP_DB, [&] { shop.SetPurchaseOnlyOneProduct("starter"); }));
    EXPECT_TRUE(Writes(DBKey::SHOP_DB, [&] { shop.SetPurchaseMultipleProduct("pack"); }));
    // With an amount, the repeated purchases are asked about; without one, the single ones. That
    // is why "pack" and "starter" each fail the other's question below.
    EXPECT_EQ(shop.IsProductPurchased("pack", 3), bought == 3);
  }
  EXPECT_THAT(shop.ListPurchaseOnlyOne, testing::ElementsAre("starter"));
  EXPECT_FALSE(shop.IsProductPurchased("pack"));
  EXPECT_FALSE(shop.IsProductPurchased("starter", 1));
}

TEST_F(ShopDBTest, DailyCountsGoByTheWholeDate) {
  SetUtc("2028-01-15T10:00:00Z");
  shop.SetPurchaseDailyItem("gift");
  shop.SetPurchaseDailyItem("gift");
  const std::pair<const char*, int> starts[] = {
      {"2028-01-15T23:59:59Z", 2}, {"2028-02-15T10:00:00Z", 0}, {"2029-01-15T10:00:00Z", 0}};
  for (const auto& [time, amount] : starts) {
    SetUtc(time);
    // Read before the reset as well, since a count from an earlier date must already read as 0.
    EXPECT_EQ(shop.GetDailyProductPurchasedAmount("gift"), amount) << time;
    shop.ResetDailyData();
    EXPECT_EQ(shop.GetDailyProductPurchasedAmount("gift"), amount) << time;
    EXPECT_EQ(shop.IsDailyProductPurchased("gift"), amount > 0) << time;
  }
  shop.SetPurchaseDailyItem("gift");
  EXPECT_EQ(shop.GetDailyProductPurchasedAmount("gift"), 1);
}

TEST_F(ShopDBTest, AnEntryOfASaveWithoutALastStartCountsWhileItsDayOfTheMonthIsToday) {
  const std::pair<const char*, int> starts[] = {{"2027-03-14T08:00:00Z", 2},
                                                {"2027-03-15T08:00:00Z", 0}};
  for (const auto& [time, amount] : starts) {
    SetUtc(time);
    Stop();
    // Stored between Stop() and the restart, so that the next start finds both saves.
    device.store.SetString(DBKey::USER_DB, R"({"userGameData":{"ReLoginTime":""}})");
    RestartWith(DBKey::SHOP_DB, R"({"ListDailyPack":[{"packageID":"gift","Amount":2,"Day":14}]})");
    ShopDB& loaded = ShopRecord();
    EXPECT_EQ(loaded.GetDailyProductPurchasedAmount("gift"), amount) << time;
    loaded.ResetDailyData();
    loaded.SetPurchaseDailyItem("gift");
    EXPECT_EQ(loaded.GetDailyProductPurchasedAmount("gift"), amount + 1) << time;
    SetUtc("2027-04-14T08:00:00Z");
    // The entry now has a whole date to go by, so the same day number a month later no longer
    // matches.
    EXPECT_EQ(loaded.GetDailyProductPurchasedAmount("gift"), 0) << time;
  }
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ShopDBTest, AClockTurnedBackLeavesTheCountsOfTheLatestDayStanding) {
  SetUtc("2028-03-10T00:30:00Z");
  shop.SetPurchaseDailyItem("gift");
  // Going back to 9 March must not clear the count, or turning the clock back and forth would
  // renew the daily offer.
  for (const char* time : {"2028-03-09T23:30:00Z", "2028-03-10T00:40:00Z"}) {
    SetUtc(time);
    shop.ResetDailyData();
    EXPECT_EQ(shop.GetDailyProductPurchasedAmount("gift"), 1) << time;
  }
  SetUtc("2028-03-11T00:00:00Z");
  EXPECT_EQ(shop.GetDailyProductPurchasedAmount("gift"), 0);
}

TEST_F(ShopDBTest, AdvertisementsStayRemovedWhenTheRoleIsLost) {
  shop.SetPurchaseUserRole(UserRoleStatus::Normal);
  EXPECT_FALSE(shop.IsRemovedAd());
  shop.SetPurchaseRemovedAd();
  EXPECT_TRUE(shop.IsPremiumUser());
  shop.SetPurchaseUserRole(UserRoleStatus::Normal);
  // Removing advertisements also made the user premium; taking the role away does not undo the
  // removal.
  EXPECT_TRUE(shop.IsRemovedAd());
}

}  // namespace
}  // namespace sous
