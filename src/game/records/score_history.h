#pragma once

#include <deque>
#include <vector>

#include <boost/describe/class.hpp>

// Every final score, filed under its UTC date. Each level lists all the scores below it. A date
// that an operation does not name is today's, and a query for a date without scores answers 0.

namespace sous {

struct ScoreDayData {
  int BestScore = 0;
  int Day = 0;
  std::vector<int> ListTotalScore;

  ScoreDayData() = default;
  explicit ScoreDayData(int score);
  ScoreDayData(int day, int score);

  void UpdateScore(int score);
  /// Ignores a score of another day.
  void UpdateScore(int day, int score);

  int GetDayBestScore() const { return BestScore; }
  int GetTotalScoreAvarage() const;
};
BOOST_DESCRIBE_STRUCT(ScoreDayData, (), (BestScore, Day, ListTotalScore))

struct ScoreMonthData {
  int BestScore = 0;
  int Month = 0;
  std::deque<ScoreDayData> ListScore;
  std::vector<int> ListTotalScore;

  ScoreMonthData() = default;
  explicit ScoreMonthData(int score);
  ScoreMonthData(int month, int day, int score);

  /// Both ignore a score of another month.
  void UpdateScore(int score);
  void UpdateScore(int month, int day, int score);

  int GetToDayBestScore() const;
  int GetDayBestScore(int day) const;
  int GetMonthBestScore() const { return BestScore; }
  int GetTotalScoreAvarage() const;
  int GetDayScoreAvarage(int day) const;
};
BOOST_DESCRIBE_STRUCT(ScoreMonthData, (), (BestScore, Month, ListScore, ListTotalScore))

struct ScoreYearData {
  int BestScore = 0;
  int Year = 0;
  std::deque<ScoreMonthData> ListScore;
  std::vector<int> ListTotalScore;

  ScoreYearData() = default;
  explicit ScoreYearData(int score);
  ScoreYearData(int year, int month, int day, int score);

  /// Both ignore a score of another year.
  void UpdateScore(int score);
  void UpdateScore(int year, int month, int day, int score);

  int GetToDayBestScore() const;
  int GetDayBestScore(int day) const;
  int GetDayBestScore(int month, int day) const;
  int GetMonthBestScore() const;
  int GetMonthBestScore(int month) const;
  int GetTotalScoreAvarage() const;
  int GetMonthScoreAvarage(int month) const;
  int GetDayScoreAvarage(int day) const;
  int GetDayScoreAvarage(int month, int day) const;
};
BOOST_DESCRIBE_STRUCT(ScoreYearData, (), (BestScore, Year, ListScore, ListTotalScore))

struct ScoreHistoryData {
  int BestScore = 0;
  std::deque<ScoreYearData> ListScore;
  std::vector<int> ListTotalScore;

  /// No history: the first score that is recorded starts it.
  ScoreHistoryData() = default;
  explicit ScoreHistoryData(int score);
  ScoreHistoryData(int year, int month, int day, int score);

  void UpdateScore(int score);
  void UpdateScore(int year, int month, int day, int score);

  int GetToDayBestScore() const;
  int GetDayBestScore(int day) const;
  int GetDayBestScore(int year, int month, int day) const;
  int GetMonthBestScore() const;
  int GetMonthBestScore(int month) const;
  int GetMonthBestScore(int year, int month) const;
  int GetYearBestScore() const;
  int GetTotalScoreAvarage() const;
  int GetYearScoreAvarage() const;
  int GetYearScoreAvarage(int year) const;
  int GetMonthScoreAvarage(int month) const;
  int GetMonthScoreAvarage(int year, int month) const;
  int GetDayScoreAvarage(int day) const;
  int GetDayScoreAvarage(int year, int month, int day) const;
};
BOOST_DESCRIBE_STRUCT(ScoreHistoryData, (), (BestScore, ListScore, ListTotalScore))

}  // namespace sous
