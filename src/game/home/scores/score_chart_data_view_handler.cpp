/*
 * Builds the charts in Initialize and later draws the one that matches a score type and a view.
 * The charts keep the scores read at that moment. Drawing copies the caption, dates and scores
 * into fixed columns by index, and each column sizes its own bar against the all-time best.
 */
#include "game/home/scores/score_chart_data_view_handler.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "game/common/utility_manager.h"
#include "game/records/db_controller.h"

namespace sous {

void ChartColumnItem::Initialize(int score) const {
  const int best = UserRecord().BestScore();
  // With no best score yet the rate is 0, which avoids a division by zero. A score of 400 against
  // a best of 1000 gives 0.4, a bar 108 high.
  const float rate = best > 0 ? static_cast<float>(score) / static_cast<float>(best) : 0;
  ScoreText->SetText(score > 0 ? std::to_string(score) : "");
  ImageChartRect->SetSize(
      {ImageChartRect->Size().x, std::clamp(rate, 0.0f, 1.0f) * MaxColumnHeight});
  UtilityManager::SetHorizontalSize(*ImageChartRect, 0, 0);
}

void ScoreChartDataViewHandler::Initialize() {
  for (const auto type : {ScoreHistoryType::BestScore, ScoreHistoryType::ScoreAvarage}) {
    for (const auto view : {ScoreViewDateType::Day, ScoreViewDateType::Month}) {
      ListScoreChartData.emplace_back(type, view);
    }
  }
}

void ScoreChartDataViewHandler::ShowScoreChartData(ScoreHistoryType type, ScoreViewDateType view) {
  const auto found = std::ranges::find_if(ListScoreChartData, [&](const ScoreChartData& chart) {
    return chart.scoreHistoryType == type && chart.scoreViewDateType == view;
  });
  // Without a match the chart on screen stays as it was.
  if (found != ListScoreChartData.end()) OnShowScoreChartData(*found);
}

void ScoreChartDataViewHandler::OnShowScoreChartData(const ScoreChartData& chart) const {
  CurrentDateText->SetText(chart.CurrentDate);
  for (std::size_t column = 0; column < ChartColumn.size(); ++column) {
    const ScoreItemData& item = chart.ListScoreData[column];
    ChartDateText[column]->SetText(fmt::format("{:02}", item.Date));
    ChartColumn[column]->Initialize(item.Score);
  }
}

}  // namespace sous
