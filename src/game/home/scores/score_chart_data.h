#pragma once

#include <string>
#include <vector>

#include "game/progress/score_chart_view.h"

namespace sous {

struct ScoreItemData {
  /// The day of the month, or the month.
  int Date = 0;
  int Score = 0;
};

/// One chart: the five days or months before the current one, that one and the next.
struct ScoreChartData {
  static constexpr int kColumns = 7;
  static constexpr int kCurrentColumn = 5;

  /// From the history as it is now.
  ScoreChartData(ScoreHistoryType type, ScoreViewDateType view);

  ScoreHistoryType scoreHistoryType;
  ScoreViewDateType scoreViewDateType;
  std::vector<ScoreItemData> ListScoreData;
  /// The caption.
  std::string CurrentDate;
};

}  // namespace sous
