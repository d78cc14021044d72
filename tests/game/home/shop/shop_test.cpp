/*
 * Plays the shop from the shelf to the saved record: what each product grants and costs, how
 * limits hold through restarts, midnights and turned clocks, and how rows behave under fast taps
 * and tab changes. The tests take a snapshot with Belongings, buy through real taps and compare
 * GainSince with the expected goods. A purchase is booked at once, but its row is refreshed about
 * a second later, and the waits rely on that gap. StartInShop starts the game again on the same
 * store, so calling it twice is a restart that keeps the purchases.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "game/common/calendar.h"
#include "game/common/event_dispatcher.h"
#include "game/content/shop/iap_manager.h"
#include "game/content/so_container.h"
#include "game/home/shop/shop_popup.h"
#include "game/progress/db_mapping_main.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"
#include "support/far_clocks.h"
#include "support/game_test.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The values match the numbers in the names of the tab buttons, and Browse counts through them
// from first to last.
enum Tab { kGoldTab, kBoosterTab, kRecipeTab };

/// How much the player has of each thing, by its enumerator's name.
using Goods = std::map<std::string, int>;

// Flattens the record into whole numbers, with 0 or 1 for things that are owned or not, so that a
// purchase of any kind can be checked as a difference. Unlocking Leon, for example, shows as
// LeonSkin1 going from 0 to 1.
Goods Belongings() {
  UserDB& user = UserRecord();
  Goods goods{{"NoAds", ShopRecord().IsRemovedAd()},
              {"RecipeSkin_2", user.GetRecipeSkin(RecipeSkinType::RecipeSkin_2).unlocked}};
  for (const CurrencyType coin : {CurrencyType::SilveCoin, CurrencyType::GoldCoin}) {
    goods[EnumName(coin)] = user.GetCurrency(coin);
  }
  for (const CharacterType chef : {CharacterType::Celeste, CharacterType::Leon}) {
    for (const CharacterSkinType skin : {CharacterSkinType::Skin1, CharacterSkinType::Skin2}) {
      goods[EnumName(chef) + EnumName(skin)] = user.GetCharacterSkin(chef, skin).skin.unlocked;
    }
  }
  for (const BoosterModel& booster : user.BoosterMenu().boosterModels) {
    goods[EnumName(booster.boosterType)] = booster.stockAmount;
  }
  return goods;
}

// Takes the snapshot by value, because reading a missing name with operator[] adds it as 0.
// Unchanged goods are left out, so a purchase that did nothing gives an empty map.
Goods GainSince(Goods before) {
  Goods gain;
  for (const auto& [name, amount] : Belongings()) {
    if (amount != before[name]) gain[name] = amount - before[name];
  }
  return gain;
}

class ShopTest : public GameTest {
 public:
  void StartInShop(int silver = 0, int gold = 0) {
    StartAtHome();
    // Adds to what the save holds. With the default of 0, a restart leaves the coins as they were.
    DBMappingMain::AddCurrency(CurrencyType::SilveCoin, silver);
    DBMappingMain::AddCurrency(CurrencyType::GoldCoin, gold);
    OpenShop();
  }

  void OpenShop() {
    ASSERT_TRUE(WaitForButton("ButtonShop"));
    Tap("ButtonShop");
    ASSERT_TRUE(WaitUntil([] { return ShopPopup::Instance()->IsOpened(); }));
  }

  void CloseShop() {
    Tap("CloseButton");
    ASSERT_TRUE(WaitUntil([] { return ShopPopup::Instance()->IsClosed(); }));
  }

  void OpenTab(int tab) { Tap(fmt::format("ProductTabButton{}", tab)); }

  static std::vector<Ref<ShopItem>> Rows() {
    auto rows = ShopPopup::Instance()->GetNode().GetInSubtree<ShopItem>();
    // The popup also holds rows that are not in use, and these must not be taken for products on
    // the shelf.
    std::erase_if(rows, [](const auto& row) { return !row->IsActiveAndEnabled(); });
    return rows;
  }

  // Looks at the tab on show only and gives null when the product is not there, which callers use
  // as a yes or no.
  static Ref<ShopItem> RowOf(std::string_view id) {
    for (const Ref<ShopItem>& row : Rows()) {
      if (row->ItemProduct()->ProductID == id) return row;
    }
    return nullptr;
  }

  /// Goes through the tabs for it.
  Ref<ShopItem> Browse(std::string_view id) {
    // Looks before it switches, so a product already on show keeps its tab. Otherwise the tabs are
    // opened from gold onwards until the row turns up; for a product on no shelf the recipe tab is
    // left open and the result is null.
    for (int tab = kGoldTab; tab <= kRecipeTab && !RowOf(id); ++tab) OpenTab(tab);
    return RowOf(id);
  }

  static std::vector<std::string> TextsOn(const NodeRef& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : node->GetInSubtree<Text>()) {
      if (label->IsActiveAndEnabled()) texts.push_back(label->GetText());
    }
    return texts;
  }

  static std::vector<Ref<RewardEffectItem>> RisingRewards() {
    auto rewards = ShopPopup::Instance()->GetNode().GetInSubtree<RewardEffectItem>();
    // Reward items that are not in use are hidden, so an empty result means that no reward is
    // rising at the moment.
    std::erase_if(rewards, [](const auto& reward) { return !reward->IsActiveAndEnabled(); });
    return rewards;
  }

  // The product must be on the tab on show, since the row is used without a null check. Browse
  // sees to that.
  void TapPrice(std::string_view id) {
    const Ref<ShopItem> row = RowOf(id);
    ScrollView& shelves = *ShopPopup::Instance()->Shelves;
    const Vec2 inList = ApplyInverse(shelves.content->LocalToWorld(), row->GetNode().Position());
    // Puts the row in the middle of the view. Heights in the list run downwards as negative
    // numbers: a row at -900 in a view 600 high needs an offset of 900 - 300 = 600.
    shelves.ScrollTo(-inList.y - shelves.GetNode().Size().y / 2);
    // The scrolled position has to take effect before the button's place on the screen is worked
    // out.
    Frames();
    TapAt(ScreenPointOf(row->ListShopButton.front().button));
  }

  void SitThroughAnyAd() {
    Wait(0.2f);
    // Suspended sound is the sign that an advertisement is on. Without one this returns at once,
    // so Buy can use it for products paid in coins too.
    if (!device.sound.IsSuspended()) return;
    ASSERT_TRUE(WaitForButton("CloseAdButton"));
    Tap("CloseAdButton");
  }

  /// What changed hands, by the time that the row has been refreshed.
  Goods Buy(std::string_view id) {
    const Goods before = Belongings();
    TapPrice(id);
    SitThroughAnyAd();
    // Rows are refreshed between 0.9 and 1.1 seconds after a purchase; a shorter wait would let
    // the next step read the old label or price.
    Wait(1.1f);
    return GainSince(before);
  }

  Goods BuyWhereverItIs(std::string_view id) {
    // A function that returns a value cannot use ASSERT_TRUE, which returns nothing.
    EXPECT_TRUE(Browse(id)) << id;
    return Buy(id);
  }

  /// What the daily gift's row says, and what the mystery box costs.
  void ExpectGiftAndBox(const char* label, int boxPrice) {
    EXPECT_THAT(TextsOn(Browse("gold_daily_gift")), Contains(label));
    // The box costs 100 as the first of the day and 150 as the second, so its price tells whether
    // the day's count was kept or started afresh.
    EXPECT_THAT(TextsOn(Browse("mystery_box")), Contains(std::to_string(boxPrice)));
  }
};

TEST_F(ShopTest, EveryShippedProductSellsWhatItLists) {
  // Enough of both coins for the whole catalogue, since the loop buys each product in turn without
  // a restart.
  StartInShop(10'000, 1'000);
  int adsStopped = 0;
  EventDispatcher::Register(EventId::StopAdServices,
                            EventCallback::Unowned([&](const std::any&) { ++adsStopped; }));
  int exchanges = 0;

  for (const auto& product : IAPManager::ListProducts()) {
    SCOPED_TRACE(product->ProductID);
    ASSERT_TRUE(Browse(product->ProductID));
    Goods listed;
    // Adds up what the product promises. Amounts are summed because a package may hold the same
    // good twice; a recipe counts as one whatever its amount, and the remaining reward types are
    // expected to end advertisements.
    const auto list = [&listed](const auto& source, int amount) {
      switch (source.GetRewardType()) {
        case RewardType::Currency: listed[EnumName(source.GetCurrencyType())] += amount; break;
        case RewardType::Booster: listed[EnumName(source.GetBoosterType())] += amount; break;
        case RewardType::Recipe: ++listed[EnumName(source.GetRecipeSkinType())]; break;
        default: ++listed["NoAds"];
      }
    };
    // A product without a package is its own reward. Otherwise the items in the package are what
    // counts.
    if (product->GetPackageSO().empty()) list(*product, product->Amount);
    for (const auto& item : product->GetPackageSO()) list(*item, item->amount);
    if (product->purchaseType == PurchaseType::ExchangeCurrency) {
      const bool inGold = product->GetExchangeCurrencyType() == ExchangeCurrencyType::GoldExchange;
      // The price comes off the same map, so one comparison covers both goods and payment. The
      // cast drops a fraction of a coin.
      listed[inGold ? "GoldCoin" : "SilveCoin"] -= static_cast<int>(product->price);
      ++exchanges;
    }

    const Goods gain = Buy(product->ProductID);
    // What a random booster turns into is known only after the purchase. extract takes the entry
    // out of the map, which allows its key to be renamed to the booster that was gained, and the
    // entry is then put back.
    if (auto drawn = listed.extract("RandomBooster")) {
      for (const char* booster : {"Overheat", "GodSlice", "Frozen"}) {
        if (gain.contains(booster)) drawn.key() = booster;
      }
      listed.insert(std::move(drawn));
    }
    // Comparing whole maps also catches goods that were granted without being listed.
    EXPECT_EQ(gain, listed);
  }
  EXPECT_EQ(adsStopped, 1);
  EXPECT_EQ(UserRecord().UserGameDB().dailyUserData.TotalExchangeCurrency, exchanges);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ShopTest, AChefASkinAndTheEndOfAdvertisementsAreGrantedForGoodAndSoldOnce) {
  // None has a limit of its own: only owning it can stop a second sale.
  device.content.files["settings/products.json"] = R"({"ListProducts": [
    {"class": "CurrencyProductSO", "ProductID": "gold", "active": true, "currencyType": "GoldCoin",
     "Amount": 1, "purchaseType": "WatchAd"},
    {"class": "CharacterSkinProductSO", "ProductID": "chef", "active": true, "Amount": 1,
     "packageProductType": "Item", "purchaseType": "WatchAd", "rewardType": "Character",
     "characterType": "Leon"},
    {"class": "CharacterSkinProductSO", "ProductID": "skin", "active": true, "Amount": 1,
     "packageProductType": "Item", "purchaseType": "WatchAd", "characterType": "Leon",
     "characterSkinType": "Skin2"},
    {"class": "CurrencyProductSO", "ProductID": "no_ads", "active": true, "Amount": 1,
     "packageProductType": "RemoveAd", "exchangeCurrencyType": "GoldExchange", "price": 99.9}]})";
  StartInShop(0, 1'000);
  // Leon's own first skin comes with the chef, at index 0; the skin sold separately is at index 1.
  const auto& leon = SOContainer::CharacterMenu().GetCharacterData(CharacterType::Leon)->skins;
  const struct {
    const char* id;
    Goods gain;
    std::vector<Sprite> rising;
  } sales[] = {{"chef", {{"LeonSkin1", 1}}, {leon.at(0).skinIcon}},
               {"skin", {{"LeonSkin2", 1}}, {leon.at(1).skinIcon}},
               {"no_ads", {{"NoAds", 1}, {"GoldCoin", -99}}, {}}};
  // No tab lists these kinds, so each borrows the row of the gold.
  const auto putOnShelf = [this](const char* id) {
    // Opening the gold tab first brings back a row for "gold". Initialize then gives it another
    // product, and from there RowOf finds it under the new id.
    OpenTab(kGoldTab);
    RowOf("gold")->Initialize(IAPManager::Products().at(id));
  };

  int adsStopped = 0;
  EventDispatcher::Register(EventId::StopAdServices,
                            EventCallback::Unowned([&](const std::any&) { ++adsStopped; }));
  for (const auto& sale : sales) {
    SCOPED_TRACE(sale.id);
    putOnShelf(sale.id);
    const Goods before = Belongings();
    TapPrice(sale.id);
    SitThroughAnyAd();
    // By now the goods are granted and the rewards are rising, while the row has not yet been
    // refreshed.
    Wait(0.3f);
    // For no_ads, the price of 99.9 takes 99 gold.
    EXPECT_EQ(GainSince(before), sale.gain);
    std::vector<Sprite> rising;
    for (const auto& reward : RisingRewards()) rising.push_back(reward->Icon->sprite);
    EXPECT_EQ(rising, sale.rising);
    Wait(1);
    // Once its product is owned, the row disappears, 1.3 seconds after the sale.
    EXPECT_FALSE(RowOf(sale.id));
  }
  EXPECT_EQ(adsStopped, 1);
  const Goods bought = Belongings();

  StartInShop();
  for (const auto& sale : sales) {
    putOnShelf(sale.id);
    // Calls the purchase directly, so that ownership is what has to refuse it, and not a missing
    // or disabled button.
    RowOf(sale.id)->PurchaseItem();
    SitThroughAnyAd();
  }
  EXPECT_THAT(GainSince(bought), IsEmpty());
  EXPECT_EQ(UserRecord().UserGameDB().TotalCharacter, 2);
  // The skin that came with the chef is not counted as a purchased skin; Skin2 is.
  EXPECT_EQ(UserRecord().UserGameDB().TotalSkinPurchased, 1);
}

TEST_F(ShopTest, LimitsHoldThroughARestartAndDailyOnesEndWithTheDay) {
  const struct {
    const char* id;
    int limit;
    bool daily;
  } products[] = {{"starter_pack", 1, false},   {"pro_chef_pack", 3, false},
                  {"premium_pack", 1, false},   {"recipe_sushi", 1, false},
                  {"gold_daily_gift", 1, true}, {"gold_video", 3, true},
                  {"mystery_box", 3, true}};
  const auto expectSoldOut = [this](const auto& product) {
    // A product sold out for good leaves the shelf, while a daily one stays with its label. So
    // whether a row is found must equal daily.
    ASSERT_EQ(static_cast<bool>(Browse(product.id)), product.daily) << product.id;
    if (!product.daily) return;
    EXPECT_THAT(TextsOn(RowOf(product.id)),
                testing::IsSupersetOf(
                    {std::string("Sold out"), fmt::format("Daily {0}/{0}", product.limit)}));
    // A tap on the sold-out row has to change nothing.
    EXPECT_THAT(Buy(product.id), IsEmpty()) << product.id;
  };

  StartInShop(1'000, 1'000);
  for (const auto& product : products) {
    ASSERT_TRUE(Browse(product.id)) << product.id;
    // Buys right up to the limit, and each of these purchases must still grant something.
    for (int i = 0; i < product.limit; ++i) EXPECT_FALSE(Buy(product.id).empty()) << product.id;
    expectSoldOut(product);
  }
  const Goods bought = Belongings();

  // Restarted on the same day with no coins added, so the snapshot must match exactly and the
  // limits must still hold.
  StartInShop();
  EXPECT_THAT(GainSince(bought), IsEmpty());
  std::ranges::for_each(products, expectSoldOut);

  device.clock.SetUtc(device.clock.UtcNow() + std::chrono::days(1));
  StartInShop();
  for (const auto& product : products) {
    // On the next day the daily products sell again, and the products with a lasting limit remain
    // off the shelf.
    ASSERT_EQ(static_cast<bool>(Browse(product.id)), product.daily) << product.id;
    if (product.daily) EXPECT_FALSE(Buy(product.id).empty()) << product.id;
  }
}

TEST_F(ShopTest, MidnightWhileTheGameRunsStartsTheDailyLimitsAgainOnceForTheNewDay) {
  // Purchases made after midnight stay below the limit for the video and the box, 2 of 3, and at 0
  // for the gift. This leaves something to buy after the restart, to prove that the new day's
  // count was kept.
  const struct {
    const char* id;
    int limit;
    int afterMidnight;
  } products[] = {{"gold_daily_gift", 1, 0}, {"gold_video", 3, 2}, {"mystery_box", 3, 2}};
  const auto expectLabel = [this](const auto& product, int bought) {
    ASSERT_TRUE(Browse(product.id)) << product.id;
    EXPECT_THAT(TextsOn(RowOf(product.id)),
                Contains(fmt::format("Daily {}/{}", bought, product.limit)))
        << product.id;
  };

  // Two minutes before midnight leave room for one purchase of each product on the old day.
  device.clock.SetUtc(ParseIsoText("2027-03-01T23:58:00Z").value());
  StartInShop(1'000, 1'000);
  for (const auto& product : products) {
    ASSERT_TRUE(Browse(product.id)) << product.id;
    EXPECT_FALSE(Buy(product.id).empty()) << product.id;
  }
  // The shop stays open over midnight.
  ASSERT_TRUE(Browse("gold_daily_gift"));
  // One second before midnight the label must still be the old one; the two seconds of Wait then
  // cross into the new day.
  device.clock.SetUtc(ParseIsoText("2027-03-01T23:59:59Z").value());
  EXPECT_THAT(TextsOn(RowOf("gold_daily_gift")), Contains("Daily 1/1"));
  Wait(2);
  // The row changes where it stands: no tab has been switched and the shop has not been reopened
  // since the day changed.
  EXPECT_THAT(TextsOn(RowOf("gold_daily_gift")), Contains("Daily 0/1")) << "the row on show";
  for (const auto& product : products) {
    expectLabel(product, 0);
    for (int i = 0; i < product.afterMidnight; ++i) EXPECT_FALSE(Buy(product.id).empty());
    expectLabel(product, product.afterMidnight);
  }

  // Later that morning the count of the new day is still there, and it alone limits the sales.
  device.clock.SetUtc(ParseIsoText("2027-03-02T08:00:00Z").value());
  StartInShop();
  for (const auto& product : products) {
    expectLabel(product, product.afterMidnight);
    // Buys the rest of the day's limit, one more of each product here: 0 to 1 for the gift, 2 to 3
    // for the video and the box.
    for (int i = product.afterMidnight; i < product.limit; ++i) {
      EXPECT_FALSE(Buy(product.id).empty()) << product.id;
    }
    expectLabel(product, product.limit);
    EXPECT_THAT(Buy(product.id), IsEmpty()) << product.id;
  }
}

TEST_F(ShopTest, ADailyLimitIsOfTheWholeDate) {
  const Goods gift{{"GoldCoin", 5}};
  device.clock.SetUtc(ParseIsoText("2028-01-15T10:00:00Z").value());
  StartInShop(1'000);
  EXPECT_EQ(BuyWhereverItIs("gold_daily_gift"), gift);
  // The box is bought on the first date only. Its price of 100 on later dates shows that the old
  // count no longer applies.
  EXPECT_FALSE(BuyWhereverItIs("mystery_box").empty());
  // First the same day in another month, then the same day and month in another year. Comparing
  // less than the whole date would take one of them for the day of the purchase.
  for (const char* date : {"2028-02-15T10:00:00Z", "2029-01-15T10:00:00Z"}) {
    SCOPED_TRACE(date);
    device.clock.SetUtc(ParseIsoText(date).value());
    StartInShop();
    ExpectGiftAndBox("Daily 0/1", 100);
    EXPECT_EQ(BuyWhereverItIs("gold_daily_gift"), gift);
  }
}

TEST_F(ShopTest, AClockTurnedBackOpensNoDayTwice) {
  const Goods gift{{"GoldCoin", 5}};
  device.clock.SetUtc(ParseIsoText("2028-03-10T00:30:00Z").value());
  StartInShop(1'000);
  EXPECT_EQ(BuyWhereverItIs("gold_daily_gift"), gift);
  EXPECT_FALSE(BuyWhereverItIs("mystery_box").empty());
  // The shop stays open while the clock is set back an hour, and forward again; then it restarts.
  for (const char* time : {"2028-03-09T23:30:00Z", "2028-03-10T00:40:00Z"}) {
    SCOPED_TRACE(time);
    device.clock.SetUtc(ParseIsoText(time).value());
    // Gives the running shop a second to notice the changed clock before the labels are read.
    Wait(1);
    // The gift still counts as taken and the box still has the price of a second purchase, both on
    // the earlier date and back on the right one.
    ExpectGiftAndBox("Daily 1/1", 150);
    EXPECT_THAT(BuyWhereverItIs("gold_daily_gift"), IsEmpty());
  }
  StartInShop();
  ExpectGiftAndBox("Daily 1/1", 150);
  // One gift of 5 gold over all the turns of the clock.
  EXPECT_EQ(UserRecord().goldCoin, 5);
}

TEST_F(ShopTest, ADayOfAClockThatReadFarAheadEndsWhenTheClockIsSetRight) {
  const Goods gift{{"GoldCoin", 5}};
  for (const FarClockRun& run : FarClockRuns()) {
    SCOPED_TRACE(run.ahead);
    device.clock.SetUtc(ParseIsoText(run.start).value());
    // The start at the true time puts it into the save before the clock leaps ahead.
    StartInShop();
    device.clock.SetUtc(ParseIsoText(run.ahead).value());
    StartInShop();
    // Taken on the far date, so each later time has to count as a new day although it lies before
    // that purchase.
    EXPECT_EQ(BuyWhereverItIs("gold_daily_gift"), gift);
    for (const char* time : run.later) {
      SCOPED_TRACE(time);
      device.clock.SetUtc(ParseIsoText(time).value());
      StartInShop();
      ExpectGiftAndBox("Daily 0/1", 100);
      // Buying again at each time makes the next one prove itself as a new day too.
      EXPECT_EQ(BuyWhereverItIs("gold_daily_gift"), gift);
    }
  }
}

TEST_F(ShopTest, AnEntryOfAnOlderSaveIsOfTheSavesLastStartAtTheLatest) {
  // The gift was taken on the 28th, in a build that wrote no stamp; the game starts on 28 March.
  const struct {
    const char* lastStart;
    const char* label;
  } saves[] = {{"2028-02-28T10:00:00Z", "Daily 0/1"},
               {"2028-03-27T10:00:00Z", "Daily 0/1"},
               {"2028-03-28T08:00:00Z", "Daily 1/1"},
               {"", "Daily 1/1"}};
  // The entry knows only the day number 28. A last start on 28 February or 27 March places it on
  // 28 February at the latest, so the gift is free again. A last start on 28 March allows today,
  // and with no last start the entry counts as today's.
  for (const auto& [lastStart, label] : saves) {
    SCOPED_TRACE(lastStart);
    // The game is stopped before the save is replaced, so that the next start reads the entries
    // written here.
    Stop();
    device.clock.SetUtc(ParseIsoText("2028-03-28T10:00:00Z").value());
    device.store.SetString(
        DBKey::SHOP_DB,
        R"({"ListDailyPack":[{"packageID":"gold_daily_gift","Amount":1,"Day":28}]})");
    device.store.SetString(
        DBKey::USER_DB,
        fmt::format(R"({{"goldCoin":0,"userGameData":{{"ReLoginTime":"{}"}}}})", lastStart));
    StartInShop();
    ExpectGiftAndBox(label, 100);
    // Making a std::string compares the text, where two const char pointers would compare
    // addresses.
    EXPECT_EQ(BuyWhereverItIs("gold_daily_gift").empty(), label == std::string("Daily 1/1"));
  }
}

TEST_F(ShopTest, AClockTurnedBackKeepsItsLaterDayHoweverFar) {
  const Goods gift{{"GoldCoin", 5}};
  // Back within a day, by 25 hours after a month away, and by two dates.
  const struct {
    const char* bought;
    const char* back;
  } turns[] = {{"2028-03-11T10:00:00Z", "2028-03-10T10:30:00Z"},
               {"2028-04-11T10:00:00Z", "2028-04-10T09:00:00Z"},
               {"2028-05-11T23:59:00Z", "2028-05-10T00:00:00Z"}};
  // The clock goes back by 23.5 hours, by 25 hours and by one minute less than 48. Each turn
  // begins in a later month, so the gift is free again at its start.
  for (const auto& [bought, back] : turns) {
    SCOPED_TRACE(back);
    device.clock.SetUtc(ParseIsoText(bought).value());
    StartInShop();
    EXPECT_EQ(BuyWhereverItIs("gold_daily_gift"), gift);
    device.clock.SetUtc(ParseIsoText(back).value());
    StartInShop();
    ExpectGiftAndBox("Daily 1/1", 100);
  }
}

TEST_F(ShopTest, TurningTheClockOpensNoDayTwiceAndKeepsTheStreak) {
  struct Start {
    const char* clock;
    // The login streak that must be in the save after this start. A missed day sets it back to 1.
    int streak;
    /// Whether the gift, the daily quests and today's counters start afresh.
    bool newDay;
  };
  // After a start on the latest day of a streak of seven, on 15 May 2030 at noon.
  const std::vector<Start> runs[] = {
      // One start with the clock two days or a month behind, then on the right days.
      {{"2030-05-13T12:00:00Z", 7, false},
       {"2030-05-15T13:00:00Z", 7, false},
       {"2030-05-16T12:00:00Z", 8, true}},
      {{"2030-04-13T12:00:00Z", 7, false},
       {"2030-05-15T13:00:00Z", 7, false},
       {"2030-05-16T12:00:00Z", 8, true}},
      // Back 25 hours and forth, again and again.
      {{"2030-05-14T11:00:00Z", 7, false},
       {"2030-05-15T12:10:00Z", 7, false},
       {"2030-05-14T11:20:00Z", 7, false},
       {"2030-05-15T12:30:00Z", 7, false},
       {"2030-05-16T09:00:00Z", 8, true}},
      // Back a day at every start, then forward; then two days missed.
      {{"2030-05-12T12:00:00Z", 7, false},
       {"2030-05-13T12:00:00Z", 7, false},
       {"2030-05-14T12:00:00Z", 7, false},
       {"2030-05-15T23:00:00Z", 7, false},
       {"2030-05-16T00:30:00Z", 8, true},
       {"2030-05-16T20:00:00Z", 8, false},
       {"2030-05-19T08:00:00Z", 1, true}},
      // Days away, then back 25 hours and forth. Back nearer the start before ten days away, the
      // clock had been wrong; nearer the leap again, it was true after all, and its day has been
      // seen. Before six days away, or after a start on the day after twelve, it may have been
      // true.
      {{"2030-05-18T12:00:00Z", 1, true},
       {"2030-05-17T11:00:00Z", 1, false},
       {"2030-05-18T12:30:00Z", 1, false},
       {"2030-05-19T12:00:00Z", 2, true},
       {"2030-05-29T12:00:00Z", 1, true},
       {"2030-05-28T11:00:00Z", 1, false},
       {"2030-05-29T13:00:00Z", 1, false},
       {"2030-05-21T12:00:00Z", 1, true},
       {"2030-05-27T12:00:00Z", 1, false},
       {"2030-05-22T12:00:00Z", 2, true},
       {"2030-06-08T12:00:00Z", 1, true},
       {"2030-06-09T12:00:00Z", 2, true},
       {"2030-05-29T12:00:00Z", 2, false}},
      // Back into ten days away on the day of coming back, and to it again at once: that day has
      // been seen. The streak goes on from the day turned back to.
      {{"2030-05-25T12:00:00Z", 1, true},
       {"2030-05-16T12:00:00Z", 1, true},
       {"2030-05-25T13:00:00Z", 1, false},
       {"2030-05-25T20:00:00Z", 1, false},
       {"2030-05-26T12:00:00Z", 1, true},
       {"2030-05-27T12:00:00Z", 2, true}},
      // Once far ahead: its day lasts the rest of the real one, and the days after are new.
      {{"2099-06-01T10:00:00Z", 1, true},
       {"2030-05-15T14:00:00Z", 1, false},
       {"2030-05-16T12:00:00Z", 1, true},
       {"2030-05-17T12:00:00Z", 2, true}},
      // Far ahead on two days: the same, for a leap of years is not shown true by the clock that
      // made it.
      {{"2099-06-01T10:00:00Z", 1, true},
       {"2099-06-02T10:00:00Z", 2, true},
       {"2030-05-15T14:00:00Z", 2, false},
       {"2030-05-16T12:00:00Z", 2, true},
       {"2030-05-17T12:00:00Z", 3, true}},
  };
  // Reads the stored record and not the live one, because the next start will build on what was
  // saved.
  const auto saved = [] { return DBController::LoadDataByKey<UserDB>(DBKey::USER_DB).value(); };
  for (const std::vector<Start>& run : runs) {
    SCOPED_TRACE(run.front().clock);
    Stop();
    // Each run begins with an empty shop record, so the gift is free whatever the run before it
    // did.
    device.store.SetString(DBKey::SHOP_DB, "{}");
    // A streak of seven that fits its dates: from 9 May to 15 May, both counted, are seven days.
    device.store.SetString(DBKey::USER_DB,
                           R"({"userGameData":{"LoginTime":"2030-05-09T10:00:00Z",)"
                           R"("ReLoginTime":"2030-05-15T10:00:00Z","TotalLoginStreakDay":7}})");
    device.clock.SetUtc(ParseIsoText("2030-05-15T12:00:00Z").value());
    StartInShop();
    ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
    // Takes the gift on the first day. From then on "Daily 1/1" means that the day has not
    // changed.
    EXPECT_FALSE(BuyWhereverItIs("gold_daily_gift").empty());
    for (const auto& [clock, streak, newDay] : run) {
      SCOPED_TRACE(clock);
      // Read before the clock moves, as the state left by the start before this one.
      const UserDB before = saved();
      device.clock.SetUtc(ParseIsoText(clock).value());
      StartInShop();
      // The quest service begins its day some time after the start, so its saved stamp can be
      // compared only once it is ready.
      ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
      EXPECT_THAT(TextsOn(Browse("gold_daily_gift")), Contains(newDay ? "Daily 0/1" : "Daily 1/1"));
      // On a new day this takes the gift again, which leaves it taken for the next entry of the
      // run.
      EXPECT_EQ(BuyWhereverItIs("gold_daily_gift").empty(), !newDay);
      const UserDB after = saved();
      EXPECT_EQ(after.userGameData.TotalLoginStreakDay, streak);
      // The daily quests and the day's counters carry their own stamps. Each must change on a new
      // day and stay untouched otherwise, in step with the gift.
      EXPECT_EQ(after.gameQuestData.DailyTime != before.gameQuestData.DailyTime, newDay);
      EXPECT_EQ(
          after.userGameData.dailyUserData.DailyTime != before.userGameData.dailyUserData.DailyTime,
          newDay);
    }
  }
}

TEST_F(ShopTest, FastTapsBuyEachGiftOnceAndQuittingAtOnceLosesNoBooking) {
  StartInShop();
  const Goods before = Belongings();
  // Four taps without a wait for any refresh, so the second round meets rows that still look
  // unsold.
  for (int round = 0; round < 2; ++round) {
    TapPrice("starter_pack");
    TapPrice("gold_daily_gift");
  }
  EXPECT_THAT(TextsOn(RowOf("gold_daily_gift")), Contains("Daily 0/1")) << "The refresh waits";

  // Restarts before the rows have been refreshed: the purchases must already be in the save.
  StartInShop();
  // The map is sorted by name, and the expected pairs follow that order. The gift gives the 5 gold
  // and the starter pack the rest.
  EXPECT_THAT(GainSince(before),
              ElementsAre(Pair("Frozen", 1), Pair("GodSlice", 1), Pair("GoldCoin", 5),
                          Pair("Overheat", 1), Pair("SilveCoin", 50)));
  EXPECT_FALSE(RowOf("starter_pack"));
  EXPECT_THAT(TextsOn(RowOf("gold_daily_gift")), Contains("Daily 1/1"));
}

TEST_F(ShopTest, APriceThatIsOneCoinTooHighIsRefusedWithAMessage) {
  // One coin short of each price: 199 silver against 200, and 39 gold against 40.
  StartInShop(199, 39);
  for (const auto& [id, message] : {std::pair("gold_small", "You dont have enough 200 Silvers"),
                                    std::pair("silver_stash", "You dont have enough 40 Golds")}) {
    EXPECT_THAT(Buy(id), IsEmpty());
    EXPECT_THAT(ShownTexts(), Contains(message));
    // The message has to be closed before the next product can be tapped.
    Tap("btnConfirm");
    Wait(0.5f);
  }
  // A refused exchange must not count towards the quests either.
  EXPECT_EQ(UserRecord().UserGameDB().dailyUserData.TotalExchangeCurrency, 0);
}

TEST_F(ShopTest, AFailedAdvertisementGrantsAndBooksNothing) {
  StartInShop();
  device.ads.condition = HouseAdvertising::Condition::Fail;
  EXPECT_THAT(Buy("gold_video"), IsEmpty());
  EXPECT_TRUE(ShowsText("You have failed to purchased. Please try again!"));
  EXPECT_THAT(device.analytics.Take(), Contains(Pair("PurchaseIAPFailed", "gold_video")));
  // The failed attempt has used up none of the day's three.
  EXPECT_THAT(TextsOn(RowOf("gold_video")), Contains("Daily 0/3"));
}

TEST_F(ShopTest, ATapWhileTheRowsAdvertisementLoadsIsIgnored) {
  using Condition = HouseAdvertising::Condition;
  const RecordedAnalytics::NameAndValue failure{"PurchaseIAPFailed", "gold_video"};
  int bought = 0;
  // The failing case comes first, so that the paying one also shows that nothing is left over from
  // a failure.
  for (const auto& [condition, gain] :
       {std::pair(Condition::Fail, Goods{}), {Condition::Ok, Goods{{"GoldCoin", 10}}}}) {
    SCOPED_TRACE(static_cast<int>(condition));
    StartInShop();
    device.ads.condition = condition;
    const Goods before = Belongings();
    TapPrice("gold_video");
    // Taps the same button again at once, while the advertisement from the first tap is still
    // loading.
    TapAt(ScreenPointOf(RowOf("gold_video")->ListShopButton.front().button));
    SitThroughAnyAd();
    Wait(1.1f);
    EXPECT_EQ(GainSince(before), gain);
    // The sum is updated inside the check: it stays 0 after the failure and becomes 1 after the
    // advertisement that paid.
    EXPECT_EQ(ShopRecord().GetDailyProductPurchasedAmount("gold_video"), bought += !gain.empty());
    // Two taps report one failure, not two, and none when the advertisement succeeds.
    EXPECT_EQ(std::ranges::count(device.analytics.Take(), failure), gain.empty() ? 1 : 0);
  }
  EXPECT_FALSE(ShowsText("You have failed to purchased. Please try again!"));
}

TEST_F(ShopTest, AnAdvertisementPaysForItsOwnProductWhateverBecameOfTheRow) {
  // Three things that can happen to the row while its advertisement runs: its tab is left, the
  // shop closes, or the whole popup is destroyed.
  const std::function<void()> meanwhile[] = {
      [] { ShopPopup::Instance()->SwitchProductTab(kBoosterTab); },
      [] { ShopPopup::Instance()->PopupClosesItself(); },
      [] { ShopPopup::Instance()->GetNode().Destroy(); }};
  int bought = 0;
  for (const auto& interruption : meanwhile) {
    StartInShop();
    const Goods before = Belongings();
    // The purchase is started directly, so that the interruption follows it without a frame
    // between.
    RowOf("gold_video")->PurchaseItem();
    interruption();
    SitThroughAnyAd();
    Wait(0.3f);
    // A destroyed popup has no instance left to look at. In the other two cases no reward may rise
    // in a shop that no longer shows the row.
    if (ShopPopup::Instance()) EXPECT_THAT(RisingRewards(), IsEmpty());
    Wait(1);
    EXPECT_THAT(GainSince(before), ElementsAre(Pair("GoldCoin", 10)));
    // The three interruptions use up the video's daily limit of 3. A fourth would need another
    // product or a new day.
    EXPECT_EQ(ShopRecord().GetDailyProductPurchasedAmount("gold_video"), ++bought);
  }
}

TEST_F(ShopTest, ARecipeUnlockedElsewhereIsNotForSale) {
  StartInShop();
  OpenTab(kRecipeTab);
  // Unlocks the recipe behind the shop's back, so its row is still on the shelf when it is tapped.
  DBMappingMain::UnlockRecipeSkin(RecipeSkinType::RecipeSkin_2);
  TapPrice("recipe_sushi");
  Wait(0.2f);
  EXPECT_FALSE(device.sound.IsSuspended()) << "An advertisement was shown for nothing";

  // Opening the tab again rebuilds it: the recipe is gone and a text takes its place.
  OpenTab(kRecipeTab);
  EXPECT_FALSE(RowOf("recipe_sushi"));
  EXPECT_TRUE(ShowsText("More is cooking!"));
}

TEST_F(ShopTest, TheMysteryBoxShowsTheBoosterItDrewAndNeverCostsMoreThanItSays) {
  StartInShop(1'000);
  OpenTab(kBoosterTab);
  const Goods before = Belongings();
  TapPrice("mystery_box");
  // The second tap comes while the row still says 100, although the next box costs 150. It must
  // buy nothing, neither at the old price nor at the new one.
  TapPrice("mystery_box");
  Wait(0.3f);

  const Goods gain = GainSince(before);
  // The three booster names sort before SilveCoin, so the booster is the first entry, which the
  // check of its picture relies on.
  ASSERT_THAT(gain, ElementsAre(Pair(testing::AnyOf("Overheat", "GodSlice", "Frozen"), 1),
                                Pair("SilveCoin", -100)));
  ASSERT_EQ(RisingRewards().size(), 1);
  EXPECT_EQ(RisingRewards()[0]->Icon->sprite,
            BoosterIconOr(EnumFromName<BoosterType>(gain.begin()->first).value(), {}));

  // Together with the 0.3 seconds above this makes 1.1, after which the row shows the new price.
  Wait(0.8f);
  EXPECT_THAT(TextsOn(RowOf("mystery_box")), Contains("150"));
  EXPECT_EQ(Buy("mystery_box").at("SilveCoin"), -150);
}

TEST_F(ShopTest, RowsFromThePoolKeepNothingOfTheirLastProduct) {
  StartInShop(1'000);
  const auto readAllTabs = [this] {
    std::map<std::string, std::vector<std::string>> texts;
    // Gold comes last on purpose: the purchases below need the gold tab on show.
    for (const int tab : {kBoosterTab, kRecipeTab, kGoldTab}) {
      OpenTab(tab);
      // A product that stands on more than one tab keeps the texts of the last tab read.
      for (const auto& row : Rows()) texts[row->ItemProduct()->ProductID] = TextsOn(row);
    }
    return texts;
  };
  auto expected = readAllTabs();
  EXPECT_THAT(expected["gold_large"], ElementsAre("x100", "1500"));
  EXPECT_THAT(expected["frozen_single"], ElementsAre("Chill Out", "x1", "160"));
  EXPECT_THAT(expected["recipe_sushi"], ElementsAre("Sushi Bar", "Watch"));

  Buy("starter_pack");
  // No wait follows the tap. The first reading of the tabs must show the sold-out label anyway,
  // because each opened tab builds its rows from the record.
  TapPrice("gold_daily_gift");
  expected.erase("starter_pack");
  expected["gold_daily_gift"] = {"Sold out", "x5", "Free", "Daily 1/1"};
  // Closing and reopening between the readings puts the rows to use again for other products; the
  // texts must come out the same each time.
  for (int visit = 0; visit < 3; ++visit) {
    EXPECT_EQ(readAllTabs(), expected);
    CloseShop();
    OpenShop();
  }
}

TEST_F(ShopTest, OnlyTheLatestRebuildSpawnsRows) {
  StartInShop();
  // Packages stand on a tab beside its own products, so they are part of the expected number of
  // rows.
  const std::size_t packages = IAPManager::GetListProductData(PackageProductType::Package)->size();
  const Ref<ShopPopup> shop = ShopPopup::Instance();
  // Both switches come in the same frame, so the first rebuild is overtaken before it is done.
  // Rows of boosters must not turn up among the recipes.
  shop->SwitchProductTab(kBoosterTab);
  shop->SwitchProductTab(kRecipeTab);
  Frames(2);
  EXPECT_EQ(Rows().size(), packages + IAPManager::IAPSetting().ListRecipeProducts.size());

  // Showing twice in a row must not fill the shelf twice. It also goes back to the gold tab.
  shop->ForceShow();
  shop->ForceShow();
  Wait(0.5f);
  EXPECT_EQ(Rows().size(), packages + IAPManager::IAPSetting().ListGoldProducts.size());
}

TEST_F(ShopTest, RewardsRiseAtEveryPurchaseAndARowGoesOnlyAfterItsOwn) {
  StartInShop(0, 1'000);
  for (int purchase = 0; purchase < 2; ++purchase) {
    // The second round taps about 0.55 seconds after the first, while the first rewards may still
    // be rising. There must be four again, not eight.
    TapPrice("legendary_chef_pack");
    Wait(0.15f);
    const auto rewards = RisingRewards();
    ASSERT_EQ(rewards.size(), 4);
    EXPECT_THAT(TextsOn(rewards[0]), ElementsAre("x500"));
    const float start = rewards[0]->Layout->Position().y;
    Wait(0.4f);
    EXPECT_GT(rewards[0]->Layout->Position().y, start);
  }

  TapPrice("starter_pack");
  Wait(0.9f);
  // The four are now the starter pack's own: the rewards of the last legendary pack, about 1.45
  // seconds old, are over. Their end must not take the starter pack's row away.
  EXPECT_EQ(RisingRewards().size(), 4);
  EXPECT_TRUE(RowOf("starter_pack"));
  Wait(0.2f);
  // By 1.1 seconds its own rewards have finished, and the sold-out row goes with them.
  EXPECT_THAT(RisingRewards(), IsEmpty());
  EXPECT_FALSE(RowOf("starter_pack"));
}

TEST_F(ShopTest, ADragFromAPriceScrollsWithoutBuyingAndATabGoesBackToTheTop) {
  StartInShop(1'000);
  const Goods before = Belongings();
  const Vec2 price = ScreenPointOf(RowOf("gold_small")->ListShopButton.front().button);
  // The drag begins on a price button and moves 300 units. It has to scroll the list and must not
  // count as a tap when it is released.
  Drag(price, price - Vec2(0, 300));
  EXPECT_TRUE(ShowsText("Legendary Pack"));
  EXPECT_THAT(GainSince(before), IsEmpty());

  OpenTab(kBoosterTab);
  Wait(0.5f);
  EXPECT_TRUE(ShowsText("Mystery Box"));
  // The pack that the drag brought into view is out of sight again, so the new tab did not keep
  // the old offset.
  EXPECT_FALSE(ShowsText("Legendary Pack"));
}

TEST_F(ShopTest, ACoinCounterOpensAFullShopEvenAfterTheSlowestStart) {
  // Clears the status before the game starts. The shop must be complete even though the counter is
  // tapped after just two frames.
  device.analytics.status.reset();
  StartAtHome();
  Frames(2);
  Tap("GoldCoinHUD");
  ASSERT_TRUE(WaitForButton("ShopButton"));
  // A product of the gold tab and a package both have to be there, so neither part of the shelf
  // came up empty.
  EXPECT_TRUE(RowOf("gold_small"));
  EXPECT_TRUE(RowOf("starter_pack"));
}

}  // namespace
}  // namespace sous
