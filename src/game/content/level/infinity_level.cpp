/*
 * Finds the rank that a score has reached, and validates the level's board, ranks and dishes.
 * Thresholds come from the remote configuration when it covers every rank, and otherwise from the
 * ranks themselves. The searches depend on the ascending order that Validate demands. Row
 * generation and orders rely on its other checks, such as a usable size table and known dishes.
 */
#include "game/content/level/infinity_level.h"

#include <algorithm>
#include <cstddef>

#include <fmt/core.h>

#include "game/common/random_extensions.h"
#include "game/content/settings_table.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

/// Replaces a drawn width budget of 0.
constexpr Vec2i kFallbackBudget{2, 4};
/// Room for the tutorial's layouts, and for a push under the rows of a new board.
constexpr Vec2i kSmallestBoard{8, 4};
constexpr int kLongestBoardSide = 32;

// A null rank with a threshold of 0 means that the score is below every threshold.
struct ReachedRank {
  const RankDataSO* rank = nullptr;
  int threshold = 0;
};

ReachedRank ReachedByOwnThresholds(const std::vector<RankDataSO>& ranks, int score) {
  ReachedRank reached;
  for (const RankDataSO& rank : ranks) {
    // A score equal to the threshold counts as reached. Stopping here is right only for ascending
    // ranks: with 0, 100 and 250, a score of 120 stops at 250 and keeps the rank at 100.
    if (rank.score > score) break;
    reached = {&rank, rank.score};
  }
  return reached;
}

ReachedRank Reached(const std::vector<RankDataSO>& ranks, int score) {
  const std::vector<int>* remote = RemoteRecord().GetFirebaseGameConfig();
  // A shorter remote list is ignored as a whole; surplus entries are never read.
  if (remote && remote->size() >= ranks.size()) {
    // Walks down from the highest rank, so the first match is the best one. With remote thresholds
    // 0, 50 and 400, a score of 120 gives the second rank and 50. If none matches, the ranks' own
    // thresholds decide.
    for (std::size_t index = ranks.size(); index-- > 0;) {
      if ((*remote)[index] <= score) return {&ranks[index], (*remote)[index]};
    }
  }
  return ReachedByOwnThresholds(ranks, score);
}

/// Rows that are always empty or always full would be pushed without end.
void ValidateRows(const JsonReader& reader, const RankDataSO& rank, int columns) {
  reader.Require(rank.minMaxSize.x < columns, "minMaxSize", "must start below the board's width");
  reader.Require(rank.IngredientSizeRate.GetTotalRate() > 0, "IngredientSizeRate", "is missing");
  const auto makesBlocks = [](const IngredientRate& entry) {
    return entry.IngredientType != IngredientType::None && entry.Rate > 0;
  };
  // An entry for None, or one with a rate of 0, does not count, since it can never put a block on
  // the board.
  reader.Require(std::ranges::any_of(rank.IngredientRate.LstRate, makesBlocks), "IngredientRate",
                 "must draw an ingredient other than None");
}

void ValidateTurns(const JsonReader& reader, const RankDataSO& rank,
                   const std::vector<DishDataSO>& dishes) {
  reader.Require(rank.RowTurnData.rowCondition_1 > 0, "RowTurnData",
                 "needs a rowCondition_1 above 0, or the board runs empty");
  reader.Require(rank.DishRate.GetTotalRate() > 0, "DishRate", "is missing");
  for (const DishRate& entry : rank.DishRate.LstRate) {
    // GetOrderData skips a drawn dish that has no record, so an unknown one would shorten orders.
    reader.Require(FindFirst(dishes, &DishDataSO::DishType, entry.DishType) != nullptr, "DishRate",
                   fmt::format("{} is not among the dishs", EnumName(entry.DishType)));
  }
}

}  // namespace

int RankDataSO::GetRandomIngredientSizeLimit() const {
  const int budget = RandomExtensions::Rand(minMaxSize.x, minMaxSize.y);
  // A budget of 0 would end DrawRow before it drew any ingredient.
  return budget != 0 ? budget : RandomExtensions::Rand(kFallbackBudget.x, kFallbackBudget.y);
}

void RankDataSO::Validate(const JsonReader& reader) const {
  RequireRange(reader, "minMaxIngredient", minMaxIngredient, kLongestBoardSide);
  RequireRange(reader, "minMaxSize", minMaxSize, kLongestBoardSide);
}

const RankDataSO* InfinityLevel::GetCurrentRankData(int score) const {
  return Reached(ranks, score).rank;
}

int InfinityLevel::GetCurrentRankDataScore(int score) const {
  return Reached(ranks, score).threshold;
}

int InfinityLevel::GetCurrentRankLv(int score) const {
  // Reads only the ranks' own thresholds, so remote ones do not affect this number. Below the
  // first threshold it is 1.
  const RankDataSO* rank = ReachedByOwnThresholds(ranks, score).rank;
  return rank ? rank->rank : 1;
}

const DishDataSO* InfinityLevel::GetDish(DishType dishType) const {
  return FindSetting(dishs, &DishDataSO::DishType, dishType);
}

void InfinityLevel::Validate(const JsonReader& reader) const {
  reader.Require(boardSize.x >= kSmallestBoard.x && boardSize.y >= kSmallestBoard.y &&
                     std::max(boardSize.x, boardSize.y) <= kLongestBoardSide,
                 "boardSize",
                 fmt::format("must be from {0} x {1} to {2} x {2}", kSmallestBoard.x,
                             kSmallestBoard.y, kLongestBoardSide));
  reader.Require(eachGridSize.x > 0 && eachGridSize.y > 0, "eachGridSize", "must be above 0");
  // The emptiness test guards front(). A first threshold of at most 0 gives every score from 0 up
  // a rank.
  reader.Require(!ranks.empty() && ranks.front().score <= 0 &&
                     std::ranges::is_sorted(ranks, {}, &RankDataSO::score),
                 "ranks", "must start at a score of 0 and ascend");

  // The starting rank only supplies rows to GetStartIngredient, so its turn and dish tables are
  // not checked.
  ValidateRows(reader.Member("startGame"), startGame, boardSize.x);
  const JsonReader list = reader.Member("ranks");
  for (std::size_t index = 0; index < ranks.size(); ++index) {
    ValidateRows(list.Element(index), ranks[index], boardSize.x);
    ValidateTurns(list.Element(index), ranks[index], dishs);
  }
}

}  // namespace sous
