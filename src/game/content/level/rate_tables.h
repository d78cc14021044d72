#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/math.h"
#include "game/common/game_enums.h"

// A `Rate` is a weight among those of its table, except for boosters. A pair named `minMax...`
// includes both ends. A draw from an empty table gives none.

namespace sous {

/// A number from the range, but at least 1.
int DrawCount(Vec2i minMax);
void RequireRange(const JsonReader& reader, std::string_view member, Vec2i minMax, int highest);

struct IngredientRate {
  /// None leaves a gap in the row.
  sous::IngredientType IngredientType{};
  float Rate = 0;
};
BOOST_DESCRIBE_STRUCT(IngredientRate, (), (IngredientType, Rate))

struct IngredientRateSO {
  float GetTotalRate() const;
  const IngredientRate* GetRandomIngredient() const;
  void Validate(const JsonReader& reader) const;

  std::vector<IngredientRate> LstRate;
};
BOOST_DESCRIBE_STRUCT(IngredientRateSO, (), (LstRate))

struct IngredientSizeRate {
  void Validate(const JsonReader& reader) const;

  /// The block's width in cells.
  int SizeID = 0;
  float Rate = 0;
};
BOOST_DESCRIBE_STRUCT(IngredientSizeRate, (), (SizeID, Rate))

struct IngredientSizeRateSO {
  float GetTotalRate() const;
  const IngredientSizeRate* GetRandomIngredientSize() const;
  void Validate(const JsonReader& reader) const;

  std::vector<IngredientSizeRate> LstSizeRate;
};
BOOST_DESCRIBE_STRUCT(IngredientSizeRateSO, (), (LstSizeRate))

struct DishRate {
  sous::DishType DishType{};
  float Rate = 0;
};
BOOST_DESCRIBE_STRUCT(DishRate, (), (DishType, Rate))

struct DishRateSO {
  float GetTotalRate() const;
  const DishRate* GetRandomDish() const;
  int GetRandomDishQuantity() const { return DrawCount(minMaxQuantity); }
  void Validate(const JsonReader& reader) const;

  /// Dishes in one order.
  Vec2i minMaxQuantity{0};
  /// How often one dish may be in an order.
  int duplicateLimit = 0;
  /// In seconds.
  float timePerDish = 0;
  std::vector<DishRate> LstRate;
};
BOOST_DESCRIBE_STRUCT(DishRateSO, (), (minMaxQuantity, duplicateLimit, timePerDish, LstRate))

struct BoosteRate {
  void Validate(const JsonReader& reader) const;

  sous::BoosterType BoosterType{};
  /// The chance in percent that a new row holds this booster.
  float Rate = 0;
};
BOOST_DESCRIBE_STRUCT(BoosteRate, (), (BoosterType, Rate))

struct BoosterRateSO {
  /// The booster block of a new row, if one comes.
  std::optional<BoosterType> GetRandomBooster(int currentOnBoard) const;

  int limitOnBoard = 0;
  std::vector<BoosteRate> boosteRates{
      {BoosterType::Overheat, 0}, {BoosterType::GodSlice, 0}, {BoosterType::Frozen, 0}};
};
BOOST_DESCRIBE_STRUCT(BoosterRateSO, (), (limitOnBoard, boosteRates))

/// How many rows a move pushes up.
struct RowTurnDataSO {
  /// `currentRow` is the number of rows that hold a block.
  int GetNumRowUp(int currentRow) const;
  void Validate(const JsonReader& reader) const;

  /// For fewer than two rows on the board, for two, and for more.
  int rowCondition_1 = 0;
  int rowCondition_2 = 0;
  int rowCondition_3 = 0;
};
BOOST_DESCRIBE_STRUCT(RowTurnDataSO, (), (rowCondition_1, rowCondition_2, rowCondition_3))

}  // namespace sous
