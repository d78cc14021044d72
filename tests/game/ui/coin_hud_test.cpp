/*
 * Checks how a currency balance is turned into text and how the counters on screen follow the
 * stored balance. The formatter is called directly, while the counters are read from their button
 * labels in a running game after currency has been added.
 */
#include "game/progress/db_mapping_main.h"
#include "game/ui/hud/hud_item.h"
#include "support/play_test.h"

namespace sous {
namespace {

TEST(HUDItemTest, LargeBalancesAreShortened) {
  const std::vector<std::pair<int, std::string>> cases{{0, "0"},
                                                       {99'999, "99999"},
                                                       {100'000, "100K"},
                                                       {123'456, "123.46K"},
                                                       {120'500, "120.5K"},
                                                       {1'000'000, "1M"},
                                                       {1'000'000'000, "1B"},
                                                       {2'147'483'647, "2.15B"}};
  // The second argument is the balance at which shortening starts: 99'999 stays in full and
  // 100'000 becomes 100K. At most two decimals are kept, rounded, without trailing zeros, so
  // 2'147'483'647 gives 2.15B.
  for (const auto& [value, text] : cases) EXPECT_EQ(HUDItem::FormatCurrency(value, 100'000), text);
}

using CoinHudTest = PlayTest;

TEST_F(CoinHudTest, ACounterCountsUpToItsOwnCoinAndOpensNothingInAGame) {
  StartPlaying();
  const auto shown = [](std::string_view name) {
    return std::stoi(FindButton(name).value().label);
  };
  const int silver = shown("SilverCoinHUD");
  DBMappingMain::AddCurrency(CurrencyType::GoldCoin, 600);
  // After a few frames the count must be under way, strictly between 0 and 600. A label that
  // jumped to the end at once would fail here.
  Frames(5);
  EXPECT_THAT(shown("GoldCoinHUD"), testing::AllOf(testing::Gt(0), testing::Lt(600)));
  Wait(1);
  EXPECT_EQ(shown("GoldCoinHUD"), 600);
  EXPECT_EQ(shown("SilverCoinHUD"), silver);

  TakeWarnings();
  Tap("GoldCoinHUD");
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace sous
