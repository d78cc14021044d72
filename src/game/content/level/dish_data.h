#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/json_reader.h"
#include "game/common/game_enums.h"

namespace sous {

/// The number of places on the order board.
inline constexpr int kMaxDishesPerOrder = 3;

struct RewardData {
  bool operator==(const RewardData&) const = default;
  void Validate(const JsonReader& reader) const;

  sous::CurrencyType CurrencyType{};
  int Value = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (CurrencyType, Value))

struct DishDataSO {
  void Validate(const JsonReader& reader) const;

  sous::DishType DishType{};
  std::vector<IngredientType> IngredientMixs;
  std::vector<RewardData> LstReward;
};
BOOST_DESCRIBE_STRUCT(DishDataSO, (), (DishType, IngredientMixs, LstReward))

/// What one customer asks for and pays.
struct OrderData {
  /// In seconds.
  float TimeWaiting = 0;
  /// One entry for each serving.
  std::vector<DishDataSO> LstDish;
  /// One entry for each currency.
  std::vector<RewardData> LstReward;
};

}  // namespace sous
