#pragma once

#include <optional>
#include <vector>

#include "engine/core/countdown_timer.h"
#include "game/play/customers/order_dish_board_scaler.h"
#include "game/play/customers/order_dish_view.h"

namespace sous {

/// The order board: shows the current order, ticks its dishes off and counts its time down.
class OrderDishHandler : public Component {
 public:
  void Initialized(const OrderData& order);
  void InitializeViewUI() { orderDishView.Initialized(orderData); }
  /// Hiding the board also drops its order, so that nothing more is served.
  void SetOrderDishViewActive(bool active);
  void PauseWaitTime() { orderDishView.waitTimeView.PauseTime(); }

  /// `count` is how many of the dish have been made since the order began.
  void UpdateOrderDishServed(DishType dishType, int count);
  /// True also between orders. Stops the wait bar when it is.
  bool IsOrderSuccess();
  /// Hands `IsOrderSuccess` to the callback, and stops the countdown of a complete order.
  void CheckOrderSuccess(const Callback<bool>& onChecked);

  const std::vector<DishType>& GetCurrentDictOrderData() const {
    return orderDishView.ListOrderDishType;
  }
  /// Of the current order, in seconds.
  float TimeLeft() const { return OrderCountdownTimer ? OrderCountdownTimer->TimeLeft() : 0; }
  Vec2 OrderDishBoardPosition() const { return OrderDishViewBoard->Position(); }

  OrderDishView orderDishView;
  Ref<Node> OrderDishViewBoard;
  std::vector<Ref<Node>> OrderViewLayouts;
  Ref<OrderDishBoardScaler> orderDishBoardScaler;

 private:
  void OnUpdate() override;
  void InitializeOrderTime();
  void UpdateCompleteOrderDish(DishType dishType);
  void OnEndOrderTime();

  std::optional<CountdownTimer> OrderCountdownTimer;
  float WaitingTime = 0;
  OrderData orderData;
  std::vector<DishType> ListCompletedDish;
};

}  // namespace sous
