/*
 * Runs the queue as a chain of coroutines launched on the controller. CallCustomer adds a customer
 * when nobody is ordering, AdvanceQueue moves everyone on by one state, and the chain repeats
 * until someone is headed for the order slot. On arrival the customer calls StartOrder, which sets
 * up the current order. That ends in OnNextCustomer with OnSuccessOrderDish, or in
 * OnFailedOrderTime, and either way NextCustomer starts the chain again. The customer must have
 * left the OrderDish state before that, or no newcomer is made.
 */
#include "game/play/customers/customer_controller.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/app.h"
#include "engine/core/find.h"
#include "engine/core/scope_exit.h"
#include "game/progress/db_mapping_main.h"
#include "game/progress/quest_handler.h"

namespace sous {
namespace {

/// Later in a game there is always a third customer, on the way out, when the queue moves.
constexpr std::size_t kFirstLineUpSize = 2;
constexpr float kFirstLineUpDelay = 1;
// The first customer walks straight from outside to the order slot, 1270 to 850 in the view's
// slots, where later ones only step up from 1002.
constexpr float kFirstLineUpTimeFactor = 2;
constexpr float kServedOrderHoldTime = 1;

bool IsFirstLineUp() { return CustomerController::ListCustomerNPC().size() == kFirstLineUpSize; }

}  // namespace

void CustomerController::OnInstanceCreated() {
  App::Current().busy.Add({this, &CustomerController::HoldsQuit});
}

void CustomerController::HoldsQuit(bool& busy) const {
  if (ordersHeld > 0) busy = true;
}

CustomerOrderState CustomerController::customerOrderState() {
  return HasInstance() ? Instance()->orderState : CustomerOrderState::Waiting;
}

Task<> CustomerController::InitializeNew() {
  if (std::exchange(initialized, true)) co_return;
  orderDishHandler->orderDishBoardScaler->SetOriginalPosition();
  NextCustomer();
  co_await NextFrame();
}

void CustomerController::NextCustomer() { Instance()->Launch(Instance()->CallCustomer()); }

Task<> CustomerController::CallCustomer() {
  orderState = CustomerOrderState::Waiting;
  if (IsNextCustomer()) {
    CustomerNPC& customer = CustomerFactory::Instance()->GetCustomerNPC(*CustomerContainer);
    // The shell comes inactive and is set up before it is shown, so that components such as Gait
    // start from its place outside.
    customer.Initialized();
    customer.GetNode().SetActive(true);
    customers.emplace_back(customer);
    co_await EndOfFrame();
  }
  MoveCustomerNextState();
}

void CustomerController::MoveCustomerNextState() { Instance()->Launch(Instance()->AdvanceQueue()); }

// From an empty queue, A is created and goes to MoveIn. Nobody orders yet, so B is created, A goes
// on to OrderDish and B to MoveIn, and the chain stops with two customers.
Task<> CustomerController::AdvanceQueue() {
  for (const Ref<CustomerNPC>& customer : customers) customer->NextState();
  co_await EndOfFrame();
  if (IsNextCustomer()) NextCustomer();
}

bool CustomerController::IsNextCustomer() {
  // The state changes before the walk begins, so this also finds a customer still on the way.
  return !FindFirst(ListCustomerNPC(), &CustomerNPC::CurrentCustomerState,
                    CustomerState::OrderDish);
}

float CustomerController::DelayFirstLineUpTime() { return IsFirstLineUp() ? kFirstLineUpDelay : 0; }

float CustomerController::GetMoveTime() {
  return CustomerFactory::Instance()->MoveTime * (IsFirstLineUp() ? kFirstLineUpTimeFactor : 1);
}

Vec2 CustomerController::GetSlotPosition(CustomerState state) {
  const auto* slot =
      FindFirst(Instance()->customerOrderSlots, &CustomerOrderSlot::slotState, state);
  return slot ? slot->SlotPosition->LocalPosition() : Vec2(0);
}

void CustomerController::DeSpawnCustomer(CustomerNPC& customer) {
  customer.RemoveCustomer();
  std::erase(Instance()->customers, Ref(customer));
  CustomerFactory::DeSpawnCustomerNPC(customer);
}

void CustomerController::StartOrder(CustomerNPC& customer) {
  CustomerController& self = *Instance();
  self.made.clear();
  self.open.clear();
  self.currentCustomer = customer;
  self.currentOrder = customer.Order();
  ++self.ordersStarted;
  // Must precede the loop below, which reads the dishes of this order from the handler.
  self.orderDishHandler->Initialized(customer.Order());
  for (const DishType dishType : self.orderDishHandler->GetCurrentDictOrderData()) {
    self.open.push_back({dishType});
  }
  self.orderState = CustomerOrderState::Ordering;
}

void CustomerController::OnNextCustomer() {
  if (const auto served = CurrentCustomerNPC()) {
    // Frees the order slot in time for the IsNextCustomer check in CallCustomer.
    served->SwitchCustomerState(CustomerState::OrderSuccess);
  }
  NextCustomer();
}

void CustomerController::OnSuccessOrderDish() {
  Instance()->Launch(Instance()->FinishServedOrder());
}

Task<> CustomerController::FinishServedOrder() {
  // If order 3 was served and the next one starts during the hold, ordersStarted is 4 by the end
  // and the board is left alone.
  const int servedOrder = ordersStarted;
  cancellationTokenSource = {};
  // Paid before the wait, as a new order may replace currentOrder during it.
  OnTakeOrderReward();
  orderDishHandler->PauseWaitTime();
  ++ordersHeld;
  // Runs however the coroutine ends, so a cancelled hold does not keep HoldsQuit reporting busy.
  const ScopeExit released([this] { --ordersHeld; });
  co_await Seconds(kServedOrderHoldTime, cancellationTokenSource.Token());
  OnAddTotalCustomer();
  // By now the board may be showing the next order, which hides itself when it ends, served or not.
  if (ordersStarted == servedOrder) orderDishHandler->SetOrderDishViewActive(false);
}

void CustomerController::OnTakeOrderReward() {
  const std::optional<OrderData>& order = CurrentOrderData();
  if (!order) return;
  for (const RewardData& reward : order->LstReward) {
    DBMappingMain::AddCurrency(reward.CurrencyType, reward.Value);
  }
}

void CustomerController::OnAddTotalCustomer() {
  ++Instance()->totalCustomer;
  QuestHandler::AddTotalCustomer();
  QuestHandler::CheckCustomerInGameQuests(TotalCustomer());
}

void CustomerController::OnFailedOrderTime() {
  Instance()->Launch(Instance()->FinishFailedOrder());
}

// Unlike after a success, the next customer is called only once the delay is over, which leaves
// the unhappy one standing at the counter meanwhile.
Task<> CustomerController::FinishFailedOrder() {
  cancellationTokenSource = {};
  orderDishHandler->SetOrderDishViewActive(false);
  if (currentCustomer) currentCustomer->SwitchCustomerState(CustomerState::OrderFail);
  co_await Seconds(CustomerFactory::Instance()->NextTurnDelayTime, cancellationTokenSource.Token());
  NextCustomer();
}

Vec2 CustomerController::OrderDishBoardPosition() {
  return Instance()->orderDishHandler->OrderDishBoardPosition();
}

}  // namespace sous
