/*
 * Validates rewards and dishes, refusing negative amounts, unnamed dishes and unusable ingredient
 * lists.
 */
#include "game/content/level/dish_data.h"

#include <algorithm>

namespace sous {

void RewardData::Validate(const JsonReader& reader) const {
  reader.Require(Value >= 0, "Value", "must not be negative");
}

void DishDataSO::Validate(const JsonReader& reader) const {
  reader.Require(DishType != sous::DishType::None, "DishType", "must name a dish");
  // An empty list also contains no None, so emptiness needs its own test.
  reader.Require(
      !IngredientMixs.empty() && std::ranges::count(IngredientMixs, IngredientType::None) == 0,
      "IngredientMixs", "must list one or more ingredients, and not None");
}

}  // namespace sous
