/*
 * Drives one customer through its states with tweens. CustomerController calls NextState to move
 * the queue; SwitchCustomerState stops the running walk, records the state and starts what belongs
 * to it. Reaching the order slot draws an order and hands it to the controller, and reaching the
 * exit returns model and shell to their pools. Both are reused, so a new visit must put back
 * whatever the last one changed.
 */
#include "game/play/customers/customer_npc.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "game/common/pools/pool_manager.h"
#include "game/content/level/calculate_mapping.h"
#include "game/play/customers/customer_controller.h"

namespace sous {
namespace {

constexpr float kWaitingScale = 0.8f;
/// The share of the walk to the order slot over which a customer grows to full size.
constexpr float kGrowingShare = 0.8f;
// The way out, 850 to 1270 in the view's slots, is nearly three times the step up from 1002 to
// 850, so the pace stays much the same: 140 against 152 per MoveTime.
constexpr float kLeavingTimeFactor = 3;

}  // namespace

void CustomerNPC::Initialized() {
  customerData = CustomerFactory::Instance()->GetCustomerData();
  customerType = customerData.customerType;
  customerState = CustomerState::Idle;
  GetNode().SetLocalScale(1).MoveToFirstSibling();
  SetNPCSlotPosition();
  SpawnCustomerCharacter();
}

void CustomerNPC::NextState() {
  using enum CustomerState;
  switch (customerState) {
    case Idle: SwitchCustomerState(MoveIn); break;
    case MoveIn:
    case OrderDish: SwitchCustomerState(OrderDish); break;
    case OrderSuccess:
    case OrderFail:
    case MoveOut: SwitchCustomerState(MoveOut); break;
  }
}

void CustomerNPC::SwitchCustomerState(CustomerState state) {
  // Comes first, so that the old walk cannot finish in the new state.
  RemoveMoveTween();
  customerState = state;
  switch (state) {
    case CustomerState::Idle: break;
    case CustomerState::MoveIn: MoveInWaitSlot(); break;
    case CustomerState::OrderDish: Launch(MoveInOrderSlot()); break;
    case CustomerState::OrderSuccess: OrderSuccess(); break;
    case CustomerState::OrderFail: OrderFailed(); break;
    case CustomerState::MoveOut: MoveOutOrderSlot(); break;
  }
}

void CustomerNPC::RemoveCustomer() {
  // The reference is cleared along with the return, since the pool may give this model to another
  // customer.
  PoolManager::DeSpawn(PoolType::Character, std::exchange(CurrentCustomerObject, nullptr));
}

void CustomerNPC::SetNPCSlotPosition() const {
  GetNode()
      .SetLocalPosition(CustomerController::GetSlotPosition(CustomerState::Idle))
      .SetRotation(0);
}

void CustomerNPC::SpawnCustomerCharacter() {
  Node& model = PoolManager::Spawn(PoolType::Character, customerData.Prefab, *RootPlayer, true);
  model.SetLocalScale(1).SetLocalPosition({}).SetRotation(0);
  CurrentCustomerObject = model.Get<CustomerModel>();
  CurrentCustomerObject->SetMood(CustomerMood::Idle);
}

void CustomerNPC::MoveInWaitSlot() {
  // A reused shell may still show the emotion of its last visit.
  DisableEmotionEffect();
  GetNode().SetLocalScale(kWaitingScale);
  const float delay = CustomerController::DelayFirstLineUpTime();
  MoveTime = CustomerFactory::Instance()->MoveTime + delay;
  // The delay postpones the walk and also lengthens it: with a factory MoveTime of 0.5 and a delay
  // of 1, it lasts 1.5 s and ends after 2.5 s.
  moveTween = WalkTo(CustomerState::MoveIn, MoveTime).SetDelay(delay);
}

Task<> CustomerNPC::MoveInOrderSlot() {
  // SwitchCustomerState has just cancelled the old source, and a token from that one would end
  // this walk at once.
  cancellationTokenSource = {};
  MoveTime = CustomerController::GetMoveTime();
  moveTween = Sequence(GetNode())
                  .Append(WalkTo(CustomerState::OrderDish, MoveTime))
                  .Join(tween::Scale(*this, 1.0f, kGrowingShare * MoveTime).SetEase(Ease::Linear));
  co_await moveTween.CancelWith(cancellationTokenSource.Token());
  StartOrder();
}

void CustomerNPC::StartOrder() {
  // Stored first, because the controller reads it through Order().
  orderData = CalculateMapping::GetOrderData();
  CustomerController::StartOrder(*this);
}

void CustomerNPC::OrderSuccess() const {
  DisableEmotionEffect();
  EmotionStates.front()->GetNode().SetActive(true);
  CurrentCustomerObject->SetMood(CustomerMood::Happy);
}

void CustomerNPC::OrderFailed() const {
  DisableEmotionEffect();
  EmotionStates.back()->GetNode().SetActive(true);
  CurrentCustomerObject->SetMood(CustomerMood::Unhappy);
}

void CustomerNPC::DisableEmotionEffect() const {
  for (const Ref<Image>& emotion : EmotionStates) emotion->GetNode().SetActive(false);
}

void CustomerNPC::MoveOutOrderSlot() {
  MoveTime = CustomerFactory::Instance()->MoveTime;
  moveTween = WalkTo(CustomerState::MoveOut, kLeavingTimeFactor * MoveTime)
                  .OnComplete({this, &CustomerNPC::OnMoveOutComplete});
}

void CustomerNPC::OnMoveOutComplete() {
  RemoveMoveTween();
  CustomerController::DeSpawnCustomer(*this);
}

Tween CustomerNPC::WalkTo(CustomerState slot, float duration) const {
  return tween::LocalMove(*this, CustomerController::GetSlotPosition(slot), duration)
      .SetEase(Ease::Linear);
}

void CustomerNPC::RemoveMoveTween() {
  // A kill alone would resume the walk to the order slot as if the customer had arrived.
  cancellationTokenSource.Cancel();
  moveTween.Kill();
}

}  // namespace sous
