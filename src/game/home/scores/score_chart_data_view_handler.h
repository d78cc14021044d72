#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/home/scores/score_chart_data.h"

namespace sous {

/// One bar of the chart.
class ChartColumnItem : public Component {
 public:
  /// The height of a bar that equals the all-time best.
  static constexpr float MaxColumnHeight = 270;

  void Initialize(int score) const;

  Ref<Text> ScoreText;
  /// Stretched across its parent, with its pivot at the bottom.
  Ref<Node> ImageChartRect;
};

/// Keeps the four charts and draws one of them.
class ScoreChartDataViewHandler : public ScoreChartView {
 public:
  void Initialize() override;
  void ShowScoreChartData(ScoreHistoryType type, ScoreViewDateType view) override;

  std::array<Ref<ChartColumnItem>, ScoreChartData::kColumns> ChartColumn;
  std::array<Ref<Text>, ScoreChartData::kColumns> ChartDateText;
  Ref<Text> CurrentDateText;

 private:
  void OnShowScoreChartData(const ScoreChartData& chart) const;

  std::vector<ScoreChartData> ListScoreChartData;
};

}  // namespace sous
