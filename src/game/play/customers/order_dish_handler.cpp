/*
 * Runs one order at a time. Initialized fills the view, restarts the countdown and shows the
 * board; from then on OnUpdate ticks the countdown and passes the time left to the wait bar.
 * Served dishes come in through UpdateOrderDishServed, which ticks off places in the view, and a
 * countdown that runs out is reported to CustomerController.
 */
#include "game/play/customers/order_dish_handler.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "game/audio/audio_controller.h"
#include "game/common/utility_manager.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/effects/order_complete_effect.h"
#include "game/play/gameplay_controller.h"

namespace sous {

void OrderDishHandler::Initialized(const OrderData& order) {
  ListCompletedDish.clear();
  orderData = order;
  WaitingTime = order.TimeWaiting;
  InitializeViewUI();
  InitializeOrderTime();
  SetOrderDishViewActive(true);
  // Comes last, when the places that this order uses are already switched on.
  UtilityManager::UpdateCanvas(OrderViewLayouts);
}

void OrderDishHandler::SetOrderDishViewActive(bool active) {
  OrderDishViewBoard->SetActive(active);
  if (!active) orderDishView.Reset();
}

void OrderDishHandler::UpdateOrderDishServed(DishType dishType, int count) {
  for (DishView* view : orderDishView.ListOrderDishView) {
    // The count goes down only at places with this dish, because the first test short-circuits.
    // With two places for a dish and a count of 1, the first place is served and the second finds
    // 0 and is skipped. As the count is a running total, places served earlier are passed again,
    // and UpdateGotOrderDish ignores them.
    if (view->dishType != dishType || count-- <= 0) continue;
    view->UpdateGotOrderDish(dishType, 1, {this, &OrderDishHandler::UpdateCompleteOrderDish});
  }
}

bool OrderDishHandler::IsOrderSuccess() {
  const bool success =
      std::ranges::all_of(orderDishView.ListOrderDishView, &DishView::IsOrderSuccess);
  if (success) PauseWaitTime();
  return success;
}

void OrderDishHandler::CheckOrderSuccess(const Callback<bool>& onChecked) {
  const bool success = IsOrderSuccess();
  onChecked(success);
  if (success && OrderCountdownTimer) OrderCountdownTimer->Pause();
}

void OrderDishHandler::OnUpdate() {
  // Outside GameState::Playing the countdown stands still, and the bar with it.
  if (!OrderCountdownTimer || GameplayController::GameState() != GameState::Playing) return;
  OrderCountdownTimer->Tick(Time().delta);
  orderDishView.waitTimeView.ShowTimeLeft(OrderCountdownTimer->TimeLeft());
}

void OrderDishHandler::InitializeOrderTime() {
  // The timer is made once and restarted for later orders, so that onStop holds a single handler
  // and a late order fails once.
  if (!OrderCountdownTimer) {
    OrderCountdownTimer.emplace(WaitingTime).onStop.Add({this, &OrderDishHandler::OnEndOrderTime});
  }
  OrderCountdownTimer->Restart(WaitingTime);
}

void OrderDishHandler::UpdateCompleteOrderDish(DishType dishType) {
  AudioController::PlaySFX(SFXAudioType::ServeDish);
  ListCompletedDish.push_back(dishType);
  OrderCompleteEffectController::ShowCompletedOrderEffect(OrderDishEffectType::OrderCompleteEffect,
                                                          dishType);
}

void OrderDishHandler::OnEndOrderTime() {
  AudioController::PlaySFX(SFXAudioType::FailOrder);
  CustomerController::OnFailedOrderTime();
  PauseWaitTime();
}

}  // namespace sous
