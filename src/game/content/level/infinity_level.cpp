#include "game/content/level/infinity_level.h"

#include "game/content/settings_table.h"

namespace sous {

const DishDataSO* InfinityLevel::GetDish(DishType dishType) const {
  return FindSetting(dishs, &DishDataSO::DishType, dishType);
}

void RankDataSO::Validate(const JsonReader& reader) const {
  reader.Require(minMaxSize.x <= minMaxSize.y, "minMaxSize", "must be a range");
}

void InfinityLevel::Validate(const JsonReader& reader) const {
  reader.Require(!ranks.empty() && ranks.front().score <= 0, "ranks", "must start at a score of 0");
}

}  // namespace sous
