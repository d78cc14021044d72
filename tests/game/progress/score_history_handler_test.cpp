/*
 * Checks how scores are filed by date and when the score charts are drawn. The first test moves
 * the clock between games and reads bests and averages back; the second puts a recording view into
 * the handler and compares its calls.
 */
#include "game/progress/score_history_handler.h"

#include "game/progress/progress_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::Pair;

using ScoreHistoryHandlerTest = ProgressTest;

TEST_F(ScoreHistoryHandlerTest, FilesEveryScoreAndReportsOnlyANewBest) {
  PassDays(1);
  // The equal 100 and the lower 51 must not be reported.
  for (const int score : {100, 100, 51}) ScoreHistoryHandler::UpdateGameScore(score);
  PassDays(30);
  ScoreHistoryHandler::UpdateGameScore(101);

  EXPECT_THAT(device.analytics.Take(),
              ElementsAre(Pair("BestScore", "100"), Pair("BestScore", "101")));
  EXPECT_EQ(Saved().BestScore(), 101);
  EXPECT_EQ(ScoreHistoryHandler::GetToDayBestScore(), 101);
  // The clock now reads the 1st of April, so day 2 alone means the 2nd of April, not of March.
  EXPECT_EQ(ScoreHistoryHandler::GetDayBestScore(2), 0);
  EXPECT_EQ(ScoreHistoryHandler::GetDayBestScore(2027, 3, 2), 100);
  EXPECT_EQ(ScoreHistoryHandler::GetMonthBestScore(2027, 3), 100);
  // (100 + 100 + 51) / 3 is 83.67, cut down to 83.
  EXPECT_EQ(ScoreHistoryHandler::GetDayScoreAvarage(2027, 3, 2), 83);
  EXPECT_EQ(ScoreHistoryHandler::GetMonthScoreAvarage(2027, 4), 101);
}

// Writes each call into one list, so order and repeats can be compared at once.
class ChartDiary final : public ScoreChartView {
 public:
  void Initialize() override { entries.emplace_back("built"); }
  void ShowScoreChartData(ScoreHistoryType type, ScoreViewDateType view) override {
    entries.push_back(EnumName(type) + " by " + EnumName(view));
  }

  std::vector<std::string> entries;
};

TEST_F(ScoreHistoryHandlerTest, BuildsTheChartsOnceAndDrawsOneOnlyWhenTheChoiceChanges) {
  auto& charts = Scene().AddChild("Charts").Add<ChartDiary>();
  auto& handler = Scene().AddChild("Scores").Add<ScoreHistoryHandler>();
  handler.scoreChartDataViewHandler = charts;
  // Several frames, yet "built" may appear once.
  Frames(3);

  handler.SwitchScoreHistoryDateTypeView(ScoreViewDateType::Day);
  handler.SwitchScoreHistoryType(ScoreHistoryType::BestScore);
  // The same choice again adds no entry.
  handler.SwitchScoreHistoryType(ScoreHistoryType::BestScore);
  handler.SwitchScoreHistoryDateTypeView(ScoreViewDateType::Month);
  handler.SwitchScoreHistoryType(ScoreHistoryType::ScoreAvarage);

  EXPECT_THAT(charts.entries, ElementsAre("built", "BestScore by Day", "BestScore by Month",
                                          "ScoreAvarage by Month"));
}

}  // namespace
}  // namespace sous
