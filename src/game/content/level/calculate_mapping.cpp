/*
 * Generates the blocks and orders of a run from the rank that the current score has reached. A row
 * is made in two steps: DrawRow picks sizes and types within a width budget, then PlaceWithGaps
 * gives the blocks their columns. Orders draw dishes from a private copy of the rank's table,
 * which shrinks as dishes reach their limit. Saved blocks and tutorial layouts skip the drawing
 * and bring their own cells.
 */
#include "game/content/level/calculate_mapping.h"

#include <algorithm>
#include <optional>

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "game/common/list_extensions.h"
#include "game/common/random_extensions.h"
#include "game/common/saturate.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using Blocks = std::vector<IngredientSpawn>;

constexpr int kBoosterSize = 1;

const RankDataSO& CurrentRank() {
  const InfinityLevel& level = SOContainer::LevelSO();
  const RankDataSO* rank = level.GetCurrentRankData(CalculateMapping::Score());
  // With no rank reached the first one serves. at() throws if there are no ranks, which
  // InfinityLevel::Validate rules out.
  return rank ? *rank : level.ranks.at(0);
}

template <class Entry, class Value>
Value DrawnOrOne(const Entry* drawn, Value Entry::* member) {
  if (drawn) return drawn->*member;
  LogWarning("Invalid data");
  return static_cast<Value>(1);
}

IngredientSpawn BoosterBlock(BoosterType type, Vec2i cell = {0, 0}) {
  const BoosterDataSO* booster = SOContainer::BoosterMenu().GetBoosterData(type);
  // A booster without a record still makes a block, but with an empty sprite.
  return {type, kBoosterSize, booster ? booster->iconOnBoard : Sprite(), cell};
}

/// The blocks of one row, not yet placed. Without `boosterOnBoard` no booster is drawn.
Blocks DrawRow(const RankDataSO& rank, std::optional<int> boosterOnBoard) {
  int draws = rank.GetRandomIngredientQuantity();
  // Capping the budget at the board's width keeps the sizes drawn below from adding up to more
  // than a row.
  int budget = std::min(rank.GetRandomIngredientSizeLimit(), SOContainer::LevelSO().boardSize.x);

  Blocks row;
  if (const auto booster =
          boosterOnBoard ? rank.BoosterRate.GetRandomBooster(*boosterOnBoard) : std::nullopt) {
    row.push_back(BoosterBlock(*booster));
    budget -= kBoosterSize;
  }
  for (; draws > 0 && budget > 0; --draws) {
    // The last block is cut to what is left: with a budget of 5, draws of 3 and 4 give sizes 3 and
    // 2, and the row ends.
    const int size = std::min(CalculateMapping::RandomIngredientSize(rank), budget);
    const IngredientType type = CalculateMapping::RandomIngredientType(rank);
    budget -= size;
    // None uses up its width and its draw but adds no block, so its cells become spare room for
    // gaps.
    if (type != IngredientType::None) row.push_back(CalculateMapping::IngredientBlock(type, size));
  }
  return row;
}

// Needs blocks whose widths together fit the board. The spare cells are shared out from left to
// right: on a board of 8 with sizes 3 and 2, spare is 3. Gaps of 1 and 1 put the blocks at columns
// 1 and 5, and the last cell stays empty.
void PlaceWithGaps(Blocks& row) {
  int spare = SOContainer::LevelSO().boardSize.x;
  for (const IngredientSpawn& block : row) spare -= block.Size;

  int cursor = 0;
  for (IngredientSpawn& block : row) {
    const int gap = RandomExtensions::Rand(0, spare);
    block.GridSpawn.x = cursor + gap;
    spare -= gap;
    cursor += gap + block.Size;
  }
}

// Saved values may be outside the enums, so they are tested before any lookup. RandomBooster is
// refused, as are None and sizes that do not fit the kind of block.
std::optional<IngredientSpawn> RestoreBlock(const IngredientBoardDB& entry) {
  if (entry.blockType == BlockType::Booster && IsEnumMember(entry.boosterType) &&
      entry.boosterType != BoosterType::RandomBooster && entry.size == kBoosterSize) {
    return BoosterBlock(entry.boosterType, entry.gridPos);
  }
  if (entry.blockType == BlockType::Ingredient && IsEnumMember(entry.ingredientType) &&
      entry.ingredientType != IngredientType::None && IsBlockSize(entry.size)) {
    return CalculateMapping::IngredientBlock(entry.ingredientType, entry.size, entry.gridPos);
  }
  return std::nullopt;
}

void AddDish(OrderData& order, const DishDataSO& dish) {
  order.LstDish.push_back(dish);
  for (const RewardData& reward : dish.LstReward) {
    // Rewards in one currency are merged: dishes that pay 5 and 7 of it leave a single entry of
    // 12.
    if (auto* total = FindFirst(order.LstReward, &RewardData::CurrencyType, reward.CurrencyType)) {
      AddSaturating(total->Value, reward.Value);
    } else {
      order.LstReward.push_back(reward);
    }
  }
}

}  // namespace

int CalculateMapping::Score() { return RunRecord().CurrentScore(); }

IngredientSpawn CalculateMapping::IngredientBlock(IngredientType type, int size, Vec2i cell) {
  const RecipeSkinType skin = UserRecord().recipeMenu.currentSkin;
  return {type, size, SOContainer::RecipeMenuSO().GetSpriteIngredient(skin, type, size), cell};
}

Blocks CalculateMapping::GetIngredient(int boosterOnBoard) {
  Blocks row = DrawRow(CurrentRank(), boosterOnBoard);
  // DrawRow puts the booster first, so without the shuffle it would always be the leftmost block.
  // The shuffle must precede placement, which follows the list's order.
  PlaceWithGaps(ListExtensions::ShuffleList(row));
  return row;
}

Blocks CalculateMapping::GetStartIngredient() {
  Blocks row = DrawRow(SOContainer::LevelSO().startGame, std::nullopt);
  PlaceWithGaps(row);
  return row;
}

Blocks CalculateMapping::GetTutorialIngredient(int levelTutorial) {
  using enum IngredientType;
  // Each cell is a block's left end: size 3 at {5, 0} covers columns 5 to 7 of row 0. The layouts
  // reach column 7, so they need a board at least 8 wide.
  switch (levelTutorial) {
    case 1:
      return {IngredientBlock(Ingredient1, 3, {2, 0}), IngredientBlock(Ingredient3, 3, {5, 0}),
              IngredientBlock(Ingredient3, 2, {1, 1}), IngredientBlock(Ingredient1, 1, {3, 1}),
              IngredientBlock(Ingredient2, 4, {4, 1})};
    case 2:
      return {IngredientBlock(Ingredient1, 4, {0, 0}), IngredientBlock(Ingredient3, 1, {7, 0}),
              IngredientBlock(Ingredient3, 1, {0, 1}), IngredientBlock(Ingredient3, 2, {2, 1}),
              IngredientBlock(Ingredient2, 3, {5, 1}), IngredientBlock(Ingredient1, 2, {0, 2}),
              IngredientBlock(Ingredient3, 4, {3, 2})};
    case 3:
      return {IngredientBlock(Ingredient1, 2, {0, 0}), IngredientBlock(Ingredient1, 4, {4, 0}),
              IngredientBlock(Ingredient1, 1, {0, 1}), IngredientBlock(Ingredient2, 4, {1, 1}),
              IngredientBlock(Ingredient3, 2, {2, 2}), IngredientBlock(Ingredient1, 3, {4, 2})};
    default: return {};
  }
}

Blocks CalculateMapping::ConverntIngredient(const std::deque<IngredientBoardDB>& saved) {
  Blocks blocks;
  for (const IngredientBoardDB& entry : saved) {
    if (const auto block = RestoreBlock(entry)) {
      blocks.push_back(*block);
    } else {
      LogWarning("Invalid Param");
    }
  }
  return blocks;
}

int CalculateMapping::GetAmountRowWillAdd(int currentRow) {
  const int rows = CurrentRank().RowTurnData.GetNumRowUp(currentRow);
  // With one row left a result of 0 is raised to 1; with two it stays 0.
  return currentRow < kFewestRows ? std::max(rows, 1) : rows;
}

OrderData CalculateMapping::GetOrderData() {
  // A dish at its limit leaves this copy of the table: the same odds as drawing again, but it ends.
  RankDataSO rank = CurrentRank();
  // A reference into the copy, so the erasing below never touches the shared rank.
  DishRateSO& menu = rank.DishRate;
  const int quantity = menu.GetRandomDishQuantity();

  OrderData order;
  // The wait follows the drawn quantity, even if fewer dishes are added: 3 dishes at 20 s each
  // give 60 s.
  order.TimeWaiting = menu.timePerDish * static_cast<float>(quantity);
  for (int draw = 0; draw < quantity; ++draw) {
    const DishType type = RandomDishType(rank);
    const DishDataSO* dish = SOContainer::LevelSO().GetDish(type);
    if (!dish) continue;
    AddDish(order, *dish);
    // The count includes the dish just added. With a limit of 2, the first serving leaves the dish
    // in the table and the second removes it.
    if (std::ranges::count(order.LstDish, type, &DishDataSO::DishType) < menu.duplicateLimit)
      continue;
    std::erase_if(menu.LstRate, [type](const DishRate& entry) { return entry.DishType == type; });
    // Drawing from an emptied table would log a warning and yield the fallback dish, so the order
    // ends here.
    if (menu.GetTotalRate() <= 0) break;
  }
  return order;
}

DishType CalculateMapping::RandomDishType(const RankDataSO& rank) {
  return DrawnOrOne(rank.DishRate.GetRandomDish(), &DishRate::DishType);
}

int CalculateMapping::RandomIngredientSize(const RankDataSO& rank) {
  return DrawnOrOne(rank.IngredientSizeRate.GetRandomIngredientSize(), &IngredientSizeRate::SizeID);
}

IngredientType CalculateMapping::RandomIngredientType(const RankDataSO& rank) {
  return DrawnOrOne(rank.IngredientRate.GetRandomIngredient(), &IngredientRate::IngredientType);
}

}  // namespace sous
