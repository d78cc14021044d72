/*
 * Holds the state behind the order board: which dishes are wanted, which are served and how full
 * the wait bar is. OrderDishView::Initialized gives the order's dishes to the fixed places one by
 * one and lists the places in use; serving and success checks work on that list. A place that gets
 * its dish tells CustomerController first and its caller's callback second.
 */
#include "game/play/customers/order_dish_view.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/play/customers/customer_controller.h"
#include "game/play/dish_sprite.h"

namespace sous {

void DishView::Initialized(const DishDataSO& dish, int total) {
  OrderCompleted = false;
  Icon->sprite = CurrentDishSprite(dish.DishType);
  TotalDishValue = total;
  dishType = dish.DishType;
  CurrentDishValue = 0;
  CheckIcon->GetNode().SetActive(false);
  DishViewObject->SetActive(true);
}

void DishView::UpdateGotOrderDish(DishType type, int amount, const Callback<DishType>& onComplete) {
  if (type != dishType || OrderCompleted) return;
  CurrentDishValue = std::min(CurrentDishValue + amount, TotalDishValue);
  if (CurrentDishValue < TotalDishValue) return;

  // Set before the calls below, so that a success check made during them already counts this dish.
  OrderCompleted = true;
  CustomerController::CheckOrderDishSuccess();
  onComplete(dishType);
  CheckIcon->GetNode().SetActive(true);
}

void RewardView::Initialized(CurrencyType /*currency*/, int amount) const {
  AmountText->SetText(std::to_string(amount));
}

void OrderWaitTimeView::Initialized(float time) {
  // Cleared before ShowTimeLeft, which does nothing while paused; Reset leaves the bar paused.
  TimePause = false;
  WaitTime = time;
  ShowTimeLeft(time);
}

void OrderWaitTimeView::ShowTimeLeft(float timeLeft) {
  if (TimePause) return;
  TimeTick = std::max(timeLeft, 0.0f);
  TimeBar->fillAmount = WaitTime > 0 ? TimeTick / WaitTime : 0;

  const std::size_t levels = LevelTimeBarImages.size();
  if (levels == 0) return;  // The bar keeps the picture it was built with.
  // With 9 of 20 seconds left and four pictures, 0.45 * 4 = 1.8 gives level 1, the second picture.
  // A full bar gives 4, one past the end, hence the min below.
  const auto level = static_cast<std::size_t>(TimeBar->fillAmount * static_cast<float>(levels));
  TimeBar->sprite = LevelTimeBarImages.at(std::min(level, levels - 1));
}

void OrderWaitTimeView::Reset() {
  PauseTime();
  WaitTime = 0;
  TimeTick = 0;
}

void OrderDishView::Initialized(const OrderData& order) {
  // A served order may still be up.
  Reset();
  for (std::size_t place = 0; place < dishViews.size(); ++place) {
    DishView& view = dishViews.at(place);
    view.DishViewObject->SetActive(false);
    // Places beyond the order's dishes stay hidden. Dishes beyond the last place are not taken
    // into the order.
    if (place >= order.LstDish.size()) continue;

    // The total is 1 because a dish ordered twice takes two places.
    view.Initialized(order.LstDish[place], 1);
    ListOrderDishView.push_back(&view);
    ListOrderDishType.push_back(view.dishType);
  }
  waitTimeView.Initialized(order.TimeWaiting);
}

void OrderDishView::Reset() {
  ListOrderDishType.clear();
  ListOrderDishView.clear();
  waitTimeView.Reset();
}

}  // namespace sous
