/*
 * Buys each of three unlockable items through the home screens and checks what becomes of the
 * coins, the unlock flag and the open screens. A Ware describes one item: the popup it is sold in,
 * the buttons that lead there, and functions that look up its price and its flag. The fixture
 * takes a Ware as its test parameter, fills the wallet and taps its way to the purchase question.
 * Each purchase test then answers that question in its own way, while the last test makes a detour
 * to the shop instead.
 */
#include <fmt/core.h>

#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "support/unlock_test.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Ware {
  const char* name;
  PopupType screen;
  /// The buttons that lead from the home screen to its buy button.
  std::vector<std::string_view> way;
  // Both lookups are functions because googletest builds the parameter values before a fixture
  // exists, so nothing is read until a test asks.
  std::pair<CurrencyType, int> (*cost)();
  // Returns a reference, so that a test can set the flag as well as read it.
  bool& (*unlocked)();
};

// Chef and skin are template arguments because the lambdas may capture nothing if they are to
// convert to Ware's plain function pointers.
template <CharacterType kChef, CharacterSkinType kSkin>
Ware ChefSkin(const char* name, std::string_view button) {
  return {name,
          PopupType::CharacterSkinPopup,
          {"ButtonCharacterSkin", button},
          [] {
            const auto* skin = SOContainer::CharacterMenu().GetCharacterSkinData(kChef, kSkin);
            return std::pair(skin->costType, skin->costValue);
          },
          []() -> bool& { return UserRecord().GetCharacterSkin(kChef, kSkin).skin.unlocked; }};
}

Ware SecondRecipeSkin() {
  // Being constexpr, this local can be named in the lambdas without a capture.
  constexpr auto kSkin = RecipeSkinType::RecipeSkin_2;
  return {"RecipeSkin",
          PopupType::RecipeMenuPopup,
          {"ButtonRecipe"},
          [] {
            const auto* skin = SOContainer::RecipeMenuSO().GetRecipeSkinData(kSkin);
            return std::pair(skin->costType, skin->costValue);
          },
          []() -> bool& { return UserRecord().GetRecipeSkin(kSkin).unlocked; }};
}

class UnlockPurchaseTest : public UnlockTest, public testing::WithParamInterface<Ware> {
 public:
  /// Up to the question, with that much of both coins.
  void AskWith(int coins) {
    SetCoins(coins, coins);
    for (const std::string_view button : ware.way) Visit({button});
    Visit({"btnBuy"});
  }

  // Must stay declared before coin and price, whose initialisers call through it.
  const Ware& ware = GetParam();
  const CurrencyType coin = ware.cost().first;
  const int price = ware.cost().second;
};

TEST_P(UnlockPurchaseTest, OnlyAYesPaysAndOnlyOnce) {
  // Enough for two purchases, so a second tap that paid again could not go unnoticed.
  AskWith(2 * price);
  EXPECT_TRUE(ShowsText("Do you want to purchase this recipe type?"));
  EXPECT_EQ(FindButton("btnPurchaseCurrency").value().label, std::to_string(price));
  Visit({"btnCancel"});
  EXPECT_FALSE(ware.unlocked());

  Visit({"btnBuy"});
  // Kept for a later tap on the same spot, when the button itself may be gone.
  const Vec2 buy = FindButton("btnBuy").value().center;
  Tap("btnPurchaseCurrency");
  Tap("btnPurchaseCurrency");
  TapAt(buy);
  Wait(1);
  EXPECT_TRUE(ware.unlocked());
  EXPECT_EQ(UserRecord().GetCurrency(coin), price);
  // Two prices in each coin make four; one payment leaves 1 + 2, so the other coin is untouched.
  EXPECT_EQ(Coins().first + Coins().second, 3 * price);
  EXPECT_THAT(device.sound.TakePlayed(), Contains("unlock_item").Times(1));
  EXPECT_FALSE(FindButton("btnBuy") || FindButton("btnPurchaseCurrency"));
}

TEST_P(UnlockPurchaseTest, WhatWasGainedWhileTheQuestionStoodIsNotPaidFor) {
  AskWith(price);
  // The item becomes owned behind the open question, so a yes must now cost nothing.
  ware.unlocked() = true;
  Visit({"btnPurchaseCurrency"});
  EXPECT_EQ(Coins(), std::pair(price, price));
  EXPECT_THAT(Offers(), Contains("Select"));
}

TEST_P(UnlockPurchaseTest, OneCoinShortIsToldAndTheOkClosesTheScreen) {
  AskWith(price - 1);
  Visit({"btnPurchaseCurrency"});
  EXPECT_THAT(ShownTexts(),
              Contains(fmt::format("You dont have enough <sprite name=\"{}\"> {}, go to shop",
                                   EnumName(coin), price)));
  Visit({"btnConfirm"});
  EXPECT_TRUE(HomePopup(ware.screen).IsClosed());
  EXPECT_THAT(TakeWarnings(), ElementsAre("Show shop"));
  EXPECT_FALSE(ware.unlocked());
  EXPECT_EQ(Coins(), std::pair(price - 1, price - 1));
  EXPECT_TRUE(WaitForButton("ButtonPlay"));
}

TEST_P(UnlockPurchaseTest, ACoinCounterLeadsToTheShopAndBack) {
  Visit({ware.way.front()});
  // Remembered so that the screen can be compared with itself after the shop has closed.
  const auto offers = Offers();
  Tap("GoldCoinHUD");
  ASSERT_TRUE(WaitUntil([] { return HomePopup(PopupType::ShopPopup).IsOpened(); }));
  HomePopup(PopupType::ShopPopup).PopupClosesItself();
  ASSERT_TRUE(WaitForButton("btnBack"));
  EXPECT_EQ(Offers(), offers);
  Visit({"btnBack"});
  EXPECT_TRUE(WaitForButton("ButtonPlay"));
}

// The last argument names each case after its ware, so the names must be unique and valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Wares, UnlockPurchaseTest,
    testing::Values(
        ChefSkin<CharacterType::Leon, CharacterSkinType::Skin1>("Chef", "btnArrowRight"),
        ChefSkin<CharacterType::Celeste, CharacterSkinType::Skin2>("ChefSkin", "btnSkin2"),
        SecondRecipeSkin()),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace sous
