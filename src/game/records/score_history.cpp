/*
 * Keeps scores in a tree of years, months and days, with a best score and a full list of scores at
 * each level. A new score is recorded at the level where it enters and then handed down to the
 * matching entry of the next level, which is appended if it is missing. Queries walk down the same
 * path without appending anything and end at an empty record where the date has no entry. Averages
 * are worked out from the lists on each call, and the parts of a date that a caller leaves out
 * come from `UtcToday`.
 */
#include "game/records/score_history.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "game/common/calendar.h"
#include "game/records/entries.h"

namespace sous {
namespace {

// Serves all four levels through the two fields they share. `BestScore` starts at 0, so a negative
// score is listed but never becomes the best.
template <class Level>
void Record(Level& level, int score) {
  level.BestScore = std::max(level.BestScore, score);
  level.ListTotalScore.push_back(score);
}

// The sum is 64 bits wide because many scores can add up beyond an int. The fraction is cut off:
// 10 and 15 give 25 / 2 = 12.5, so 12.
int Average(const std::vector<int>& scores) {
  if (scores.empty()) return 0;
  const auto sum = std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
  const float average = static_cast<float>(sum) / static_cast<float>(scores.size());
  // A float cannot hold 2147483647 and rounds it up to 2147483648, one more than an int can take,
  // so the average goes through 64 bits before it is narrowed.
  return Saturate(static_cast<std::int64_t>(average));
}

/// Stands in for a date without scores, so that every query on it answers 0.
template <class Level>
const Level& FindOrEmpty(const std::deque<Level>& list, int Level::* key, int wanted) {
  // One record per level type, static because the returned reference has to outlive the call.
  static const Level kEmpty;
  const Level* found = FindFirst(list, key, wanted);
  return found ? *found : kEmpty;
}

const ScoreDayData& DayOf(const ScoreMonthData& month, int day) {
  return FindOrEmpty(month.ListScore, &ScoreDayData::Day, day);
}

const ScoreMonthData& MonthOf(const ScoreYearData& year, int month) {
  return FindOrEmpty(year.ListScore, &ScoreMonthData::Month, month);
}

const ScoreYearData& YearOf(const ScoreHistoryData& history, int year) {
  return FindOrEmpty(history.ListScore, &ScoreYearData::Year, year);
}

}  // namespace

ScoreDayData::ScoreDayData(int score) : ScoreDayData(UtcToday().day, score) {}

ScoreDayData::ScoreDayData(int day, int score) : Day(day) { UpdateScore(score); }

void ScoreDayData::UpdateScore(int score) { Record(*this, score); }

void ScoreDayData::UpdateScore(int day, int score) {
  if (day == Day) UpdateScore(score);
}

int ScoreDayData::GetTotalScoreAvarage() const { return Average(ListTotalScore); }

ScoreMonthData::ScoreMonthData(int score) : Month(UtcToday().month) { UpdateScore(score); }

// `Month` is set from the same argument that `UpdateScore` compares it with, so the first score is
// always accepted.
ScoreMonthData::ScoreMonthData(int month, int day, int score) : Month(month) {
  UpdateScore(month, day, score);
}

// Reads the clock once, so that month and day belong to the same date even around midnight.
void ScoreMonthData::UpdateScore(int score) {
  const CalendarDate today = UtcToday();
  UpdateScore(today.month, today.day, score);
}

void ScoreMonthData::UpdateScore(int month, int day, int score) {
  // Has to come before `Record`: a score of another month must change neither the totals here nor
  // the days below.
  if (month != Month) return;
  Record(*this, score);
  // The entry was picked by its day, so the overload without a date check is enough.
  FindOrAppend(ListScore, &ScoreDayData::Day, day).entry.UpdateScore(score);
}

int ScoreMonthData::GetToDayBestScore() const { return GetDayBestScore(UtcToday().day); }

int ScoreMonthData::GetDayBestScore(int day) const { return DayOf(*this, day).BestScore; }

int ScoreMonthData::GetTotalScoreAvarage() const { return Average(ListTotalScore); }

int ScoreMonthData::GetDayScoreAvarage(int day) const {
  return DayOf(*this, day).GetTotalScoreAvarage();
}

ScoreYearData::ScoreYearData(int score) : Year(UtcToday().year) { UpdateScore(score); }

ScoreYearData::ScoreYearData(int year, int month, int day, int score) : Year(year) {
  UpdateScore(year, month, day, score);
}

void ScoreYearData::UpdateScore(int score) {
  const CalendarDate today = UtcToday();
  UpdateScore(today.year, today.month, today.day, score);
}

void ScoreYearData::UpdateScore(int year, int month, int day, int score) {
  if (year != Year) return;
  Record(*this, score);
  // The month drops a score that is not of its own `Month`, so an appended entry must carry that
  // key before the score reaches it.
  FindOrAppend(ListScore, &ScoreMonthData::Month, month).entry.UpdateScore(month, day, score);
}

// Month and day come from the clock, while the year stays that of this record.
int ScoreYearData::GetToDayBestScore() const { return GetDayBestScore(UtcToday().day); }

int ScoreYearData::GetDayBestScore(int day) const { return GetDayBestScore(UtcToday().month, day); }

int ScoreYearData::GetDayBestScore(int month, int day) const {
  return MonthOf(*this, month).GetDayBestScore(day);
}

int ScoreYearData::GetMonthBestScore() const { return GetMonthBestScore(UtcToday().month); }

int ScoreYearData::GetMonthBestScore(int month) const { return MonthOf(*this, month).BestScore; }

int ScoreYearData::GetTotalScoreAvarage() const { return Average(ListTotalScore); }

int ScoreYearData::GetMonthScoreAvarage(int month) const {
  return MonthOf(*this, month).GetTotalScoreAvarage();
}

int ScoreYearData::GetDayScoreAvarage(int day) const {
  return GetDayScoreAvarage(UtcToday().month, day);
}

int ScoreYearData::GetDayScoreAvarage(int month, int day) const {
  return MonthOf(*this, month).GetDayScoreAvarage(day);
}

// A 0 counts as a score: a history built from 0 and then given 100 averages 50.
ScoreHistoryData::ScoreHistoryData(int score) { UpdateScore(score); }

ScoreHistoryData::ScoreHistoryData(int year, int month, int day, int score) {
  UpdateScore(year, month, day, score);
}

void ScoreHistoryData::UpdateScore(int score) {
  const CalendarDate today = UtcToday();
  UpdateScore(today.year, today.month, today.day, score);
}

// Has no date to compare, unlike the levels below, so it takes any. A score of 500 for 2024, 2, 29
// is listed here, in year 2024, in its month 2 and in that month's day 29.
void ScoreHistoryData::UpdateScore(int year, int month, int day, int score) {
  Record(*this, score);
  FindOrAppend(ListScore, &ScoreYearData::Year, year).entry.UpdateScore(year, month, day, score);
}

int ScoreHistoryData::GetToDayBestScore() const {
  return YearOf(*this, UtcToday().year).GetToDayBestScore();
}

int ScoreHistoryData::GetDayBestScore(int day) const {
  return YearOf(*this, UtcToday().year).GetDayBestScore(day);
}

int ScoreHistoryData::GetDayBestScore(int year, int month, int day) const {
  return YearOf(*this, year).GetDayBestScore(month, day);
}

int ScoreHistoryData::GetMonthBestScore() const { return GetMonthBestScore(UtcToday().month); }

// A single number is a month of the current year; with two, the year comes first.
int ScoreHistoryData::GetMonthBestScore(int month) const {
  return GetMonthBestScore(UtcToday().year, month);
}

int ScoreHistoryData::GetMonthBestScore(int year, int month) const {
  return YearOf(*this, year).GetMonthBestScore(month);
}

int ScoreHistoryData::GetYearBestScore() const { return YearOf(*this, UtcToday().year).BestScore; }

// Weighs single scores, not years: 100 and 100 in one year and 40 in another give 240 / 3 = 80,
// not 70.
int ScoreHistoryData::GetTotalScoreAvarage() const { return Average(ListTotalScore); }

int ScoreHistoryData::GetYearScoreAvarage() const { return GetYearScoreAvarage(UtcToday().year); }

int ScoreHistoryData::GetYearScoreAvarage(int year) const {
  return YearOf(*this, year).GetTotalScoreAvarage();
}

int ScoreHistoryData::GetMonthScoreAvarage(int month) const {
  return GetMonthScoreAvarage(UtcToday().year, month);
}

int ScoreHistoryData::GetMonthScoreAvarage(int year, int month) const {
  return YearOf(*this, year).GetMonthScoreAvarage(month);
}

int ScoreHistoryData::GetDayScoreAvarage(int day) const {
  return YearOf(*this, UtcToday().year).GetDayScoreAvarage(day);
}

int ScoreHistoryData::GetDayScoreAvarage(int year, int month, int day) const {
  return YearOf(*this, year).GetDayScoreAvarage(month, day);
}

}  // namespace sous
