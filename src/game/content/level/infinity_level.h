#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "game/content/level/dish_data.h"
#include "game/content/level/rate_tables.h"

namespace sous {

/// One step of difficulty.
struct RankDataSO {
  int GetRandomIngredientQuantity() const { return DrawCount(minMaxIngredient); }
  int GetRandomIngredientSizeLimit() const;
  void Validate(const JsonReader& reader) const;

  int rank = 0;
  /// The lowest score of the rank.
  int score = 0;
  /// Blocks drawn for one row.
  Vec2i minMaxIngredient{0};
  /// The cells that they may cover together.
  Vec2i minMaxSize{0};
  IngredientSizeRateSO IngredientSizeRate;
  IngredientRateSO IngredientRate;
  RowTurnDataSO RowTurnData;
  DishRateSO DishRate;
  BoosterRateSO BoosterRate;
};
BOOST_DESCRIBE_STRUCT(RankDataSO, (),
                      (rank, score, minMaxIngredient, minMaxSize, IngredientSizeRate,
                       IngredientRate, RowTurnData, DishRate, BoosterRate))

/// The one endless level, which grows harder with the score.
struct InfinityLevel {
  /// Remote thresholds, when there is one for every rank, go before the ranks' own. None for a
  /// score below the first rank.
  const RankDataSO* GetCurrentRankData(int score) const;
  /// The threshold by which that rank was reached, or 0.
  int GetCurrentRankDataScore(int score) const;
  /// By the ranks' own thresholds alone; 1 below the first.
  int GetCurrentRankLv(int score) const;
  const DishDataSO* GetDish(DishType dishType) const;
  void Validate(const JsonReader& reader) const;

  /// Columns and rows.
  Vec2i boardSize{8, 9};
  /// A cell in world units.
  Vec2 eachGridSize{1.28f, 1.28f};
  /// Shapes the rows of a new board; its orders, boosters and pushes are not used.
  RankDataSO startGame;
  /// By ascending score.
  std::vector<RankDataSO> ranks;
  std::vector<DishDataSO> dishs;
};
BOOST_DESCRIBE_STRUCT(InfinityLevel, (), (boardSize, eachGridSize, startGame, ranks, dishs))

}  // namespace sous
