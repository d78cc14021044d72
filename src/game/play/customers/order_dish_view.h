#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/level/dish_data.h"

// The parts of the order board.

namespace sous {

/// One dish place.
struct DishView {
  void Initialized(const DishDataSO& dish, int total);
  /// `onComplete` runs after the end of the order, when this was its last dish.
  void UpdateGotOrderDish(DishType type, int amount, const Callback<DishType>& onComplete);
  bool IsOrderSuccess() const { return OrderCompleted; }

  Ref<Node> DishViewObject;
  Ref<Image> Icon;
  Ref<Image> CheckIcon;
  DishType dishType{};
  int CurrentDishValue = 0;
  int TotalDishValue = 0;
  bool OrderCompleted = false;
};

struct RewardView {
  void Initialized(CurrencyType currency, int amount) const;

  Ref<Image> Icon;
  Ref<Text> AmountText;
};

/// The wait bar. It has no clock of its own, so it cannot disagree with the countdown.
struct OrderWaitTimeView {
  void Initialized(float time);
  void ShowTimeLeft(float timeLeft);
  void PauseTime() { TimePause = true; }
  void Reset();

  Ref<Image> TimeBar;
  /// The bar's picture for each equal share of the time, the last share first. Without any, the
  /// bar keeps its own.
  std::vector<Sprite> LevelTimeBarImages;
  float WaitTime = 0;
  float TimeTick = 0;
  bool TimePause = false;
};

struct OrderDishView {
  void Initialized(const OrderData& order);
  /// Forgets the order; the dish places keep their looks until the next one.
  void Reset();

  std::array<DishView, kMaxDishesPerOrder> dishViews;
  RewardView rewardView;
  OrderWaitTimeView waitTimeView;
  /// Those of `dishViews` that the order uses, and their dishes.
  std::vector<DishView*> ListOrderDishView;
  std::vector<DishType> ListOrderDishType;
};

}  // namespace sous
