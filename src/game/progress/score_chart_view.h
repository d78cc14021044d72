#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(ScoreHistoryType, None, BestScore, ScoreAvarage)
/// There is no chart by year.
BOOST_DEFINE_ENUM_CLASS(ScoreViewDateType, Day, Month, Year)

/// What `ScoreHistoryHandler` asks of the screen that draws its charts.
class ScoreChartView : public Component {
 public:
  /// Prepares the charts from the history as it is now.
  virtual void Initialize() = 0;
  /// Does nothing when there is no such chart.
  virtual void ShowScoreChartData(ScoreHistoryType type, ScoreViewDateType view) = 0;
};

}  // namespace sous
