#pragma once

#include "engine/scene/singleton.h"
#include "game/progress/score_chart_view.h"

namespace sous {

/// Records and looks up the player's scores from any scene. Its instance, in the home scene,
/// chooses the chart that is shown.
class ScoreHistoryHandler : public VelmDB::Singleton<ScoreHistoryHandler> {
 public:
  Ref<ScoreChartView> scoreChartDataViewHandler;

  /// Files the final score of a game under today's date, and saves.
  static void UpdateGameScore(int score);

  // Dates are UTC, and a year or month that is not given is the current one. A date without
  // scores answers 0.

  static int GetToDayBestScore();
  static int GetDayBestScore(int day);
  static int GetDayBestScore(int year, int month, int day);
  static int GetMonthBestScore();
  static int GetMonthBestScore(int month);
  static int GetMonthBestScore(int year, int month);
  static int GetYearBestScore();
  static int GetTotalScoreAvarage();
  static int GetYearScoreAvarage();
  static int GetYearScoreAvarage(int year);
  static int GetMonthScoreAvarage(int month);
  static int GetMonthScoreAvarage(int year, int month);
  static int GetDayScoreAvarage(int day);
  static int GetDayScoreAvarage(int year, int month, int day);

  /// Builds the charts. The start does this by itself once the records are there.
  void Initialize();
  void SwitchScoreHistoryType(ScoreHistoryType type);
  void SwitchScoreHistoryDateTypeView(ScoreViewDateType type);

  /// For developers: fills two years of the history with made-up scores, a day in each frame.
  static Task<> AddTestScoreData();

 private:
  void OnStart() override;
  Task<> InitializeWhenRecordsAreReady();
  void ShowChart();

  ScoreHistoryType scoreHistoryType = ScoreHistoryType::None;
  ScoreViewDateType scoreViewDateType = ScoreViewDateType::Day;
};

}  // namespace sous
