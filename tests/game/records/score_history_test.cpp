/*
 * Files scores under several dates and reads back bests and averages for the whole history, a
 * year, a month or a day. A score passes down through nested year, month and day levels, each of
 * which keeps its own list. Arguments left out of a getter are taken from the current UTC date.
 */
#include "game/records/score_history.h"

#include <climits>

#include "support/records_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using ScoreHistoryTest = RecordsTest;

TEST_F(ScoreHistoryTest, ScoresAreFiledUnderTheirUtcDate) {
  SetUtc("2026-12-31T23:59:59Z");
  ScoreHistoryData history(900);
  SetUtc("2027-01-01T00:00:00Z");
  history.UpdateScore(400);
  // Filed under the given date, 3 February, while the clock still shows 1 January.
  history.UpdateScore(2027, 2, 3, 200);
  SetUtc("2027-02-05T12:00:00Z");
  history.UpdateScore(100);
  history.UpdateScore(51);

  EXPECT_THAT(history.ListTotalScore, ElementsAre(900, 400, 200, 100, 51));
  EXPECT_EQ(history.BestScore, 900);
  EXPECT_EQ(history.GetYearBestScore(), 400);
  EXPECT_EQ(history.GetMonthBestScore(), 200);
  EXPECT_EQ(history.GetMonthBestScore(1), 400);
  EXPECT_EQ(history.GetMonthBestScore(2026, 12), 900);
  EXPECT_EQ(history.GetToDayBestScore(), 100);
  EXPECT_EQ(history.GetDayBestScore(3), 200);
  EXPECT_EQ(history.GetDayBestScore(2026, 12, 31), 900);

  // Averages drop the fraction: 1651 / 5 gives 330, 751 / 4 gives 187 and 151 / 2 gives 75.
  EXPECT_EQ(history.GetTotalScoreAvarage(), 330);
  EXPECT_EQ(history.GetYearScoreAvarage(), 187);
  EXPECT_EQ(history.GetYearScoreAvarage(2026), 900);
  EXPECT_EQ(history.GetMonthScoreAvarage(2), 117);
  EXPECT_EQ(history.GetDayScoreAvarage(5), 75);
  EXPECT_EQ(history.GetDayScoreAvarage(2027, 1, 1), 400);

  // These have scores in another month or year only.
  EXPECT_EQ(history.GetDayBestScore(1), 0);
  EXPECT_EQ(history.GetMonthScoreAvarage(12), 0);
  EXPECT_EQ(history.GetDayScoreAvarage(2025, 2, 5), 0);
}

TEST_F(ScoreHistoryTest, ALevelIgnoresAScoreOfAnotherDate) {
  // Today is 2027-03-01, so the year level differs in its year alone and the month level in its
  // month alone.
  ScoreYearData year(2026, 3, 1, 10);
  ScoreMonthData month(4, 1, 10);
  ScoreDayData day(2, 10);
  year.UpdateScore(99);
  month.UpdateScore(99);
  day.UpdateScore(1, 99);
  EXPECT_THAT(year.ListTotalScore, ElementsAre(10));
  EXPECT_THAT(month.ListTotalScore, ElementsAre(10));
  EXPECT_THAT(day.ListTotalScore, ElementsAre(10));
}

TEST_F(ScoreHistoryTest, ABestScoreThatLostItsListIsNotLowered) {
  ScoreHistoryData history(900);
  // BestScore is kept apart from the list, so an emptied list must not let 100 replace 900.
  history.ListTotalScore.clear();
  history.UpdateScore(100);
  EXPECT_EQ(history.BestScore, 900);
}

TEST_F(ScoreHistoryTest, AveragesSurviveNoScoresAndHugeOnes) {
  ScoreHistoryData history;
  EXPECT_EQ(history.GetTotalScoreAvarage(), 0);
  history.UpdateScore(INT_MAX);
  // The sum of the two no longer fits in an int, though their average does.
  history.UpdateScore(INT_MAX);
  EXPECT_EQ(history.GetTotalScoreAvarage(), INT_MAX);
}

}  // namespace
}  // namespace sous
