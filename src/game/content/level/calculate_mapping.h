#pragma once

#include <deque>
#include <vector>

#include "game/content/level/infinity_level.h"
#include "game/content/level/ingredient_spawn.h"
#include "game/records/gameplay_db.h"

namespace sous {

/// The player never gets the board with fewer rows than this.
inline constexpr int kFewestRows = 2;
/// Nor a new board with fewer than this.
inline constexpr int kStartRows = 3;

/// The level generator: it turns the rank that the score has reached into rows and orders. Blocks
/// wear the player's recipe skin.
struct CalculateMapping {
  static int Score();
  static IngredientSpawn IngredientBlock(IngredientType type, int size, Vec2i cell = {0, 0});

  /// The next row, from left to right and at row 0. It holds a booster block only while
  /// `boosterOnBoard` is below the rank's limit.
  static std::vector<IngredientSpawn> GetIngredient(int boosterOnBoard);
  /// One row of a new board, likewise.
  static std::vector<IngredientSpawn> GetStartIngredient();
  /// Layouts 1 to 3, whose blocks the tutorial picks by position; empty for any other number.
  static std::vector<IngredientSpawn> GetTutorialIngredient(int levelTutorial);
  /// Logs and skips entries of an unknown type or size. Their places are not checked.
  static std::vector<IngredientSpawn> ConverntIngredient(
      const std::deque<IngredientBoardDB>& saved);

  /// `currentRow` is the number of rows that hold a block. At least 1 while that is below two.
  static int GetAmountRowWillAdd(int currentRow);
  /// Shorter than the drawn quantity when the rank runs out of dishes that it may repeat.
  static OrderData GetOrderData();

  // An empty table is logged, and gives the first dish, size or ingredient.
  static DishType RandomDishType(const RankDataSO& rank);
  static int RandomIngredientSize(const RankDataSO& rank);
  static IngredientType RandomIngredientType(const RankDataSO& rank);
};

}  // namespace sous
