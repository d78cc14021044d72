/*
 * Passes scores to the player record and answers lookups from its history, and tells the attached
 * chart view what to draw. The static methods work on the record alone, while the chart methods
 * need the instance, which holds the chosen score type and date view. After the start it waits for
 * the records before it prepares the charts; later a changed choice redraws them.
 */
#include "game/progress/score_history_handler.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "game/analytics/analytic_manager.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr std::array kTestYears{2024, 2025};
constexpr int kMonthsInYear = 12;
constexpr int kTestDaysInMonth = 30;
constexpr int kLowestTestScore = 200;
constexpr int kHighestTestScore = 999;

// Fetched anew for each lookup and const, so the lookups see the record as it is now and cannot
// change it through this.
const ScoreHistoryData& History() { return UserRecord().ScoreHistoryDB(); }

}  // namespace

void ScoreHistoryHandler::UpdateGameScore(int score) {
  // Compared before the score is filed, while the record still holds the earlier best. An equal
  // score is no new best: with a best of 500, a 500 logs nothing and a 501 logs the event.
  if (score > UserRecord().BestScore()) {
    AnalyticManager::LogEvent(AnalyticEventKey::BestScore, std::to_string(score));
  }
  UserRecord().UpdateScoreData(score);
}

int ScoreHistoryHandler::GetToDayBestScore() { return History().GetToDayBestScore(); }

int ScoreHistoryHandler::GetDayBestScore(int day) { return History().GetDayBestScore(day); }

int ScoreHistoryHandler::GetDayBestScore(int year, int month, int day) {
  return History().GetDayBestScore(year, month, day);
}

int ScoreHistoryHandler::GetMonthBestScore() { return History().GetMonthBestScore(); }

int ScoreHistoryHandler::GetMonthBestScore(int month) { return History().GetMonthBestScore(month); }

int ScoreHistoryHandler::GetMonthBestScore(int year, int month) {
  return History().GetMonthBestScore(year, month);
}

int ScoreHistoryHandler::GetYearBestScore() { return History().GetYearBestScore(); }

int ScoreHistoryHandler::GetTotalScoreAvarage() { return History().GetTotalScoreAvarage(); }

int ScoreHistoryHandler::GetYearScoreAvarage() { return History().GetYearScoreAvarage(); }

int ScoreHistoryHandler::GetYearScoreAvarage(int year) {
  return History().GetYearScoreAvarage(year);
}

int ScoreHistoryHandler::GetMonthScoreAvarage(int month) {
  return History().GetMonthScoreAvarage(month);
}

int ScoreHistoryHandler::GetMonthScoreAvarage(int year, int month) {
  return History().GetMonthScoreAvarage(year, month);
}

int ScoreHistoryHandler::GetDayScoreAvarage(int day) { return History().GetDayScoreAvarage(day); }

int ScoreHistoryHandler::GetDayScoreAvarage(int year, int month, int day) {
  return History().GetDayScoreAvarage(year, month, day);
}

void ScoreHistoryHandler::Initialize() {
  if (scoreChartDataViewHandler) scoreChartDataViewHandler->Initialize();
}

void ScoreHistoryHandler::SwitchScoreHistoryType(ScoreHistoryType type) {
  // `exchange` stores the new type and hands back the old one, so `ShowChart` already reads the
  // new choice. From `None`, the first `BestScore` draws and a second one does nothing.
  if (std::exchange(scoreHistoryType, type) != type) ShowChart();
}

void ScoreHistoryHandler::SwitchScoreHistoryDateTypeView(ScoreViewDateType type) {
  // The view starts as `Day`, so choosing `Day` first draws nothing.
  if (std::exchange(scoreViewDateType, type) != type) ShowChart();
}

Task<> ScoreHistoryHandler::AddTestScoreData() {
  for (const int year : kTestYears) {
    for (int month = 1; month <= kMonthsInYear; ++month) {
      for (int day = 1; day <= kTestDaysInMonth; ++day) {
        const int score = Random::Shared().Range(kLowestTestScore, kHighestTestScore + 1);
        UserRecord().UpdateScoreTestData(year, month, day, score);
        // Two years of 12 months with 30 days make 720 scores, so the whole run takes more than
        // 720 frames.
        co_await NextFrame();
      }
      co_await NextFrame();
    }
    co_await EndOfFrame();
  }
}

void ScoreHistoryHandler::OnStart() { Launch(InitializeWhenRecordsAreReady()); }

// Looks again at the end of each frame, because the barrier goes up only some time after the
// records are read.
Task<> ScoreHistoryHandler::InitializeWhenRecordsAreReady() {
  while (!DBController::IsInitialized()) co_await EndOfFrame();
  Initialize();
}

void ScoreHistoryHandler::ShowChart() {
  // Without a view the choice is still remembered, and goes out with the next change once a view
  // is attached.
  if (!scoreChartDataViewHandler) return;
  scoreChartDataViewHandler->ShowScoreChartData(scoreHistoryType, scoreViewDateType);
}

}  // namespace sous
