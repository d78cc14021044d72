/*
 * Builds the points of one chart from the stored score history. The constructor picks a day or a
 * month source for the view, then asks it for offsets that run from past to future, so the list is
 * in order of time and matches the columns drawn from it. Dates are reckoned in UTC, so a new day
 * or month begins at UTC midnight.
 */
#include "game/home/scores/score_chart_data.h"

#include <array>
#include <chrono>

#include "game/common/calendar.h"
#include "game/progress/score_history_handler.h"

namespace sous {
namespace {

constexpr std::array kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

ScoreItemData DayItem(ScoreHistoryType type, int daysAhead) {
  const auto [year, month, day] = DateOf(UtcNow() + std::chrono::days(daysAhead));
  return {day, type == ScoreHistoryType::BestScore
                   ? ScoreHistoryHandler::GetDayBestScore(year, month, day)
                   : ScoreHistoryHandler::GetDayScoreAvarage(year, month, day)};
}

ScoreItemData MonthItem(ScoreHistoryType type, int monthsAhead) {
  const CalendarDate today = UtcToday();
  // Month arithmetic carries over the year: in January 2025 an offset of -5 gives August 2024.
  const auto shifted =
      std::chrono::year(today.year) / today.month + std::chrono::months(monthsAhead);
  const auto year = static_cast<int>(shifted.year());
  const auto month = static_cast<int>(static_cast<unsigned>(shifted.month()));
  return {month, type == ScoreHistoryType::BestScore
                     ? ScoreHistoryHandler::GetMonthBestScore(year, month)
                     : ScoreHistoryHandler::GetMonthScoreAvarage(year, month)};
}

std::string CaptionOf(ScoreViewDateType view) {
  switch (view) {
    // Months count from 1 and the array from 0.
    case ScoreViewDateType::Day: return kMonthNames.at(UtcToday().month - 1);
    case ScoreViewDateType::Month: return std::to_string(UtcToday().year);
    case ScoreViewDateType::Year: break;
  }
  return {};
}

}  // namespace

ScoreChartData::ScoreChartData(ScoreHistoryType type, ScoreViewDateType view)
    : scoreHistoryType(type), scoreViewDateType(view), CurrentDate(CaptionOf(view)) {
  const auto itemAt = view == ScoreViewDateType::Day ? DayItem : MonthItem;
  for (int column = 0; column < kColumns; ++column) {
    // Offsets run from -5 in column 0, through 0 in column 5, to 1 in column 6.
    ListScoreData.push_back(itemAt(type, column - kCurrentColumn));
  }
}

}  // namespace sous
