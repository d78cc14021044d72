#include "game/content/level/rate_tables.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/common/random_extensions.h"
#include "game/content/level/dish_data.h"
#include "game/content/level/ingredient_spawn.h"

namespace sous {
namespace {

constexpr float kPercent = 100;

template <class Entry>
float TotalRate(const std::vector<Entry>& entries) {
  float total = 0;
  for (const Entry& entry : entries) total += entry.Rate;
  return total;
}

template <class Entry>
const Entry* PickWeighted(const std::vector<Entry>& entries) {
  if (entries.empty()) return nullptr;
  float draw = RandomExtensions::Rand(0.0f, TotalRate(entries));
  for (const Entry& entry : entries) {
    if (draw <= entry.Rate) return &entry;
    draw -= entry.Rate;
  }
  return &entries.front();  // Rounding has left a little over.
}

template <class Entry>
void RequireWeights(const JsonReader& reader, const std::vector<Entry>& entries,
                    std::string_view member) {
  const auto isNegative = [](const Entry& entry) { return entry.Rate < 0; };
  reader.Require(std::ranges::none_of(entries, isNegative) && TotalRate(entries) > 0, member,
                 "needs a Rate above 0, and none below");
}

}  // namespace

int DrawCount(Vec2i minMax) { return std::max(1, RandomExtensions::Rand(minMax.x, minMax.y)); }

void RequireRange(const JsonReader& reader, std::string_view member, Vec2i minMax, int highest) {
  reader.Require(0 <= minMax.x && minMax.x <= minMax.y && minMax.y <= highest, member,
                 fmt::format("must be a range within 0 to {}", highest));
}

float IngredientRateSO::GetTotalRate() const { return TotalRate(LstRate); }

const IngredientRate* IngredientRateSO::GetRandomIngredient() const {
  return PickWeighted(LstRate);
}

void IngredientRateSO::Validate(const JsonReader& reader) const {
  RequireWeights(reader, LstRate, "LstRate");
}

void IngredientSizeRate::Validate(const JsonReader& reader) const {
  reader.Require(IsBlockSize(SizeID), "SizeID", fmt::format("must be from 1 to {}", kMaxBlockSize));
}

float IngredientSizeRateSO::GetTotalRate() const { return TotalRate(LstSizeRate); }

const IngredientSizeRate* IngredientSizeRateSO::GetRandomIngredientSize() const {
  return PickWeighted(LstSizeRate);
}

void IngredientSizeRateSO::Validate(const JsonReader& reader) const {
  RequireWeights(reader, LstSizeRate, "LstSizeRate");
}

float DishRateSO::GetTotalRate() const { return TotalRate(LstRate); }

const DishRate* DishRateSO::GetRandomDish() const { return PickWeighted(LstRate); }

void DishRateSO::Validate(const JsonReader& reader) const {
  RequireRange(reader, "minMaxQuantity", minMaxQuantity, kMaxDishesPerOrder);
  reader.Require(duplicateLimit > 0, "duplicateLimit", "must be above 0");
  reader.Require(timePerDish > 0, "timePerDish", "must be above 0");
  RequireWeights(reader, LstRate, "LstRate");
}

void BoosteRate::Validate(const JsonReader& reader) const {
  reader.Require(BoosterType != sous::BoosterType::RandomBooster, "BoosterType",
                 "must be a booster that has a block");
  reader.Require(Rate >= 0 && Rate <= kPercent, "Rate", "must be a percentage");
}

std::optional<BoosterType> BoosterRateSO::GetRandomBooster(int currentOnBoard) const {
  if (currentOnBoard >= limitOnBoard) return std::nullopt;
  const float draw = RandomExtensions::Rand(0.0f, kPercent);
  float reached = 0;
  for (const BoosteRate& entry : boosteRates) {
    reached += entry.Rate;
    if (draw < reached) return entry.BoosterType;
  }
  return std::nullopt;
}

int RowTurnDataSO::GetNumRowUp(int currentRow) const {
  if (currentRow < 2) return rowCondition_1;
  return currentRow == 2 ? rowCondition_2 : rowCondition_3;
}

void RowTurnDataSO::Validate(const JsonReader& reader) const {
  reader.Require(rowCondition_2 >= 0, "rowCondition_2", "must not be negative");
  reader.Require(rowCondition_3 >= 0, "rowCondition_3", "must not be negative");
}

}  // namespace sous
