#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/content/level/dish_data.h"
#include "game/play/customers/customer_factory.h"
#include "game/play/customers/customer_model.h"

namespace sous {

/// What a customer is doing, and the place in the queue where that is done.
BOOST_DEFINE_ENUM_CLASS(CustomerState, Idle, MoveIn, OrderDish, OrderSuccess, OrderFail, MoveOut)

/// One visitor: comes in, waits, steps up to order, and leaves happy or cross.
class CustomerNPC : public Component {
 public:
  /// Draws a look and stands outside.
  void Initialized();
  /// Moves up with the queue.
  void NextState();
  void SwitchCustomerState(CustomerState state);
  CustomerState CurrentCustomerState() const { return customerState; }
  const OrderData& Order() const { return orderData; }

  /// Gives the model back to its pool.
  void RemoveCustomer();
  void InitializeOrderState() {}

  /// The model's parent.
  Ref<Node> RootPlayer;
  /// Happy, then unhappy.
  std::array<Ref<Image>, 2> EmotionStates;

 private:
  void OnDisable() override { RemoveMoveTween(); }

  void SetNPCSlotPosition() const;
  void SpawnCustomerCharacter();
  void MoveInWaitSlot();
  Task<> MoveInOrderSlot();
  void StartOrder();
  void OrderSuccess() const;
  void OrderFailed() const;
  void DisableEmotionEffect() const;
  void MoveOutOrderSlot();
  void OnMoveOutComplete();
  Tween WalkTo(CustomerState slot, float duration) const;
  void RemoveMoveTween();

  CustomerDataSO customerData;
  CustomerType customerType{};
  OrderData orderData;
  Ref<CustomerModel> CurrentCustomerObject;
  CustomerState customerState{};
  float MoveTime = 0;
  Tween moveTween;
  CancellationSource cancellationTokenSource;
};

}  // namespace sous
