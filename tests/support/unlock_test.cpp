/*
 * Opens the home scene, waits out the start-up and then empties the analytics and the warnings, so
 * that a test finds only what its own steps have caused. Coins are set through the game's own
 * spend and add calls, and Visit walks from screen to screen by the names of buttons.
 */
#include "support/unlock_test.h"

#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr float kQuestStartUpTime = 5;
constexpr float kRestTime = 0.6f;

}  // namespace

UnlockTest::UnlockTest() {
  StartAtHome();
  Wait(kQuestStartUpTime);
  device.analytics.Take();
  TakeWarnings();
}

void UnlockTest::SetCoins(int silver, int gold) {
  for (const auto& [coin, amount] :
       {std::pair(CurrencyType::SilveCoin, silver), std::pair(CurrencyType::GoldCoin, gold)}) {
    // Spending the whole balance first makes the result exact: with 30 coins and an amount of 100,
    // the balance goes from 30 to 0 to 100.
    DBMappingMain::SpendCurrency(coin, UserRecord().GetCurrency(coin));
    DBMappingMain::AddCurrency(coin, amount);
  }
}

std::pair<int, int> UnlockTest::Coins() {
  return {UserRecord().GetCurrency(CurrencyType::SilveCoin),
          UserRecord().GetCurrency(CurrencyType::GoldCoin)};
}

std::vector<std::string> UnlockTest::Offers() {
  std::vector<std::string> captions;
  for (const ShownButton& shown : ShownButtons()) {
    if (shown.name == "btnInUsed" || shown.name == "btnSelect" || shown.name == "btnBuy") {
      captions.push_back(shown.label);
    }
  }
  return captions;
}

void UnlockTest::Visit(std::initializer_list<std::string_view> buttons) {
  // A button may appear only through the tap before it, so each is awaited in turn, and the first
  // that does not come ends the walk.
  for (const std::string_view button : buttons) {
    ASSERT_TRUE(WaitForButton(button)) << button;
    Tap(button);
    Wait(kRestTime);
  }
}

}  // namespace sous
