/*
 * Checks the score history popup: its charts by day and month, best and average, the advertisement
 * that opens the averages, and the card for sharing. The clock stands at 3 May 2027, and
 * OpenWithHistory plants scores around that date before it plays a game and opens the popup. Chart
 * turns the columns into one line of text, which the tests compare after each press. Averages
 * opened by an advertisement last until the player leaves home, so the order of closing, visiting
 * the kitchen and reopening matters.
 */
#include "game/home/scores/score_history_popup.h"

#include <chrono>

#include "game/ads/ad_factory.h"
#include "game/home/home_screen_test.h"
#include "game/home/scores/score_chart_data_view_handler.h"
#include "game/home/scores/score_panels.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Key;
using testing::Pointwise;

constexpr PopupType kScores = PopupType::ScoreRankPopup;
// The seven columns run from 28 April to 4 May, so today, the 3rd, is the sixth. A day without a
// score shows its date alone.
constexpr std::string_view kBestByDay = "May 28=100 29 30=400 01 02 03=200 04";
// On the 28th, 100 and 51 average 75.5, shown as 75; today's 200 and 100 give 150.
constexpr std::string_view kAverageByDay = "May 28=75 29 30=400 01 02 03=150 04";

class ScoreHistoryPopupTest : public HomeScreenTest {
 public:
  ScoreHistoryPopupTest() {
    device.clock.SetUtc(std::chrono::sys_days(std::chrono::May / 3 / 2027));
    StartAtHome();
  }

  void OpenWithHistory() {
    UserDB& user = UserRecord();
    // The same day and month a year earlier: the 700 must appear in no chart of 2027.
    user.scoreHistoryData = ScoreHistoryData(2026, 5, 3, 700);
    user.UpdateScoreTestData(2026, 12, 31, 800);
    user.UpdateScoreTestData(2027, 4, 28, 100);
    user.UpdateScoreTestData(2027, 4, 28, 51);
    user.UpdateScoreTestData(2027, 4, 30, 400);
    // These two calls pass no date and count for today, the 3rd.
    user.UpdateScoreData(200);
    user.UpdateScoreData(100);
    ReturnAndOpen();
  }

  void ReturnAndOpen() {
    VisitTheKitchen();
    Open("ButtonScore", kScores);
  }

  static ScoreHistoryPopup& Popup() { return PopupOf<ScoreHistoryPopup>(kScores); }
  static ScoreChartDataViewHandler& View() {
    return *Popup().GetNode().GetInSubtree<ScoreChartDataViewHandler>().at(0);
  }

  /// The caption, then each column's date with the score over it.
  static std::string Chart() {
    std::string chart = View().CurrentDateText->GetText();
    for (int column = 0; column < ScoreChartData::kColumns; ++column) {
      const std::string& score = View().ChartColumn[column]->ScoreText->GetText();
      chart += " " + View().ChartDateText[column]->GetText() + (score.empty() ? "" : "=" + score);
    }
    return chart;
  }

  static std::vector<float> Heights() {
    std::vector<float> heights;
    for (const auto& column : View().ChartColumn)
      heights.push_back(column->ImageChartRect->Size().y);
    return heights;
  }

  static bool OfferIsUp() { return FindButton("AdButton").has_value(); }

  /// By place, since a panel's buttons are named like those of the popup beneath.
  void TapOnPanel(const Ref<Button>& button) {
    Wait(0.3f);
    TapAt(ScreenPointOf(button));
    Wait(0.3f);
  }
};

TEST_F(ScoreHistoryPopupTest, APremiumPlayerReadsAllFourCharts) {
  ShopRecord().SetPurchaseRemovedAd();
  OpenWithHistory();
  EXPECT_EQ(Chart(), kBestByDay);
  // Heights share one scale, 0.3375 for each point: 400 gives 135 here, and the 800 in the chart
  // by month gives 270.
  EXPECT_THAT(Heights(), Pointwise(testing::FloatEq(), {33.75, 0., 135., 0., 0., 67.5, 0.}));

  Press("ScoreTabButton2");
  EXPECT_EQ(Chart(), kAverageByDay);
  Press("DateTabButton2");
  // The columns run from December 2026 to June 2027. April averages its three games, (100 + 51 +
  // 400) / 3 = 183.67, shown as 183, and not the averages of its days.
  EXPECT_EQ(Chart(), "2027 12=800 01 02 03 04=183 05=150 06");
  Press("ScoreTabButton2");
  EXPECT_THAT(device.analytics.Take(), Contains(Key("UnlockScoreAvarage")).Times(2));

  Close(kScores);
  Open("ButtonScore", kScores);
  // Reopening goes back to the best scores but keeps the chart by month.
  EXPECT_EQ(Chart(), "2027 12=800 01 02 03 04=400 05=200 06");
  EXPECT_FLOAT_EQ(Heights().front(), 270);
  EXPECT_TRUE(Popup().ScoreTabOn[0]->IsActive() && !Popup().ScoreTabOn[1]->IsActive());
  EXPECT_TRUE(Popup().DateTabOn[1]->IsActive() && !Popup().DateTabOn[0]->IsActive());
}

TEST_F(ScoreHistoryPopupTest, ANewPlayerHasAnEmptyChart) {
  Open("ButtonScore", kScores);
  EXPECT_EQ(Chart(), "May 28 29 30 01 02 03 04");
  EXPECT_THAT(Heights(), Each(0));
}

TEST_F(ScoreHistoryPopupTest, TheAveragesCostAnAdvertisementOnEachVisitHome) {
  OpenWithHistory();
  const auto offer = Popup().scoreAvarageConfirmPopup;
  // Both ways of refusing close the offer and leave the best scores on show.
  for (const auto& refusal : {offer->CloseButton, offer->PremiumButton}) {
    Press("ScoreTabButton2");
    EXPECT_TRUE(OfferIsUp());
    TapOnPanel(refusal);
    EXPECT_FALSE(OfferIsUp());
    EXPECT_EQ(Chart(), kBestByDay);
  }

  ASSERT_TRUE(WaitUntil(AdFactory::CanShowInterstialAd, 120));
  for (const auto* button : {"ScoreTabButton2", "AdButton", "CloseAdButton"}) Press(button);
  ASSERT_TRUE(WaitForButton("ScoreTabButton1"));
  EXPECT_EQ(Chart(), kAverageByDay);

  Close(kScores);
  // Closing the popup alone keeps the averages open, so no second offer comes up.
  Open("ButtonScore", kScores);
  Press("ScoreTabButton2");
  EXPECT_EQ(Chart(), kAverageByDay);

  Close(kScores);
  // Going to the kitchen and back ends the visit, and the averages have to be paid for again.
  ReturnAndOpen();
  Press("ScoreTabButton2");
  EXPECT_TRUE(OfferIsUp());
}

TEST_F(ScoreHistoryPopupTest, AFailedAdvertisementOpensTheAveragesAndASecondTapAsksForNoOther) {
  device.ads.condition = HouseAdvertising::Condition::Fail;
  OpenWithHistory();
  ASSERT_TRUE(WaitUntil(AdFactory::CanShowInterstialAd, 120));
  Press("ScoreTabButton2");
  Press("AdButton");
  // Tapped again at once, while the first request is still being dealt with. One unlock event in
  // the end shows that it was ignored.
  Tap("AdButton");
  Wait(1);
  EXPECT_FALSE(OfferIsUp());
  // A failed advertisement opens the averages all the same.
  EXPECT_EQ(Chart(), kAverageByDay);
  EXPECT_THAT(device.analytics.Take(), Contains(Key("UnlockScoreAvarage")).Times(1));
}

TEST_F(ScoreHistoryPopupTest, TheShareCardShowsBothBestsAndEitherButtonClosesItAlone) {
  OpenWithHistory();
  const auto card = Popup().shareScorePopup;
  for (const auto& button : {card->CloseButton, card->ShareButton}) {
    Press("ShareButton");
    EXPECT_TRUE(card->SharePopup->IsActive());
    // Today's best is 200; the best of all is the 800 of 31 December 2026.
    EXPECT_THAT((Texts{card->TodayBestScoreText->GetText(), card->AllBestScoreText->GetText()}),
                ElementsAre("200", "800"));
    TapOnPanel(button);
    EXPECT_FALSE(card->SharePopup->IsActive());
    EXPECT_TRUE(Popup().IsOpened());
  }
}

}  // namespace
}  // namespace sous
