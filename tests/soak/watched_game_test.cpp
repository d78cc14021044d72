/*
 * Plants one fault at a time in a running game and checks that the watched game throws a
 * runtime_error whose text names it. Each case gets a fresh Tally and WatchedGame, is brought to a
 * board that awaits input, and is then sabotaged. The wait afterwards is longer than kLongestWait,
 * so a fault that shows only as a lack of progress surfaces too.
 */
#include "soak/watched_game.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/board/board_controller.h"
#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Sets only the state and starts no work that would later lead out of it.
void Hang() { BoardController::SetBoardState(BoardState::Handling); }

TEST(WatchedGameTest, StopsOnEachKindOfFault) {
  struct Case {
    std::string says;
    std::function<void(WatchedGame&)> sabotage;
  };
  const std::vector<Case> cases{
      {"burnt", [](auto&) { RunGuarded([] { throw std::logic_error("burnt"); }); }},
      {"Mismatch data", [](auto&) { LogWarning("Mismatch data"); }},
      {"a balance is -1", [](auto&) { UserRecord().goldCoin = -1; }},
      {"without goods", [](auto&) { DBMappingMain::SpendCurrency(CurrencyType::GoldCoin, 1); }},
      {"damaged",
       [](WatchedGame& game) {
         // The text is replaced between Quit and Launch, so that the new start is what meets the
         // unclosed brace.
         game.Quit();
         game.device.store.SetString(DBKey::SHOP_DB, "{");
         game.Launch();
       }},
      {"drawn away",
       [](WatchedGame& game) {
         game.Down({});
         BoardController::Instance()->LstIngredients().front()->SetPositionIngredient({});
         game.Up();
       }},
      {"could do nothing", [](auto&) { Hang(); }},
      // Pausing is no way out of a hang.
      {"could do nothing",
       [](WatchedGame& game) {
         Hang();
         // Neither long wait reaches kLongestWait by itself, but 1/2 + 2/3 is 7/6 of it, so the
         // hang is noticed here only if the time before the pause still counts.
         game.Wait(WatchedGame::kLongestWait / 2);
         game.Tap("PauseButton");
         game.Wait(2);
         game.Tap("ResumeButton");
         game.Wait(WatchedGame::kLongestWait * 2 / 3);
         // Reached only when nothing was thrown before. A logic_error is no runtime_error, so the
         // expectation below then fails.
         throw std::logic_error("the pause hid the hang");
       }},
  };
  for (const Case& fault : cases) {
    Tally tally;
    WatchedGame game({}, tally);
    game.LaunchAtHome();
    MakeRich();
    ASSERT_TRUE(game.WaitUntil([&] { return game.TryTap("ButtonPlay"); }));
    ASSERT_TRUE(game.WaitUntil(WatchedGame::BoardAwaitsInput));
    const auto playOn = [&] {
      fault.sabotage(game);
      game.Wait(WatchedGame::kLongestWait + 2);
    };
    EXPECT_THAT(playOn, ThrowsMessage<std::runtime_error>(HasSubstr(fault.says)));
  }
}

}  // namespace
}  // namespace sous
