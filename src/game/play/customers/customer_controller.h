#pragma once

#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/play/board/ingredient_collected.h"
#include "game/play/customers/customer_npc.h"
#include "game/play/customers/order_dish_handler.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(CustomerOrderState, Waiting, Ordering)

/// Runs the queue at the counter and cooks the board's ingredients into the current order. Its
/// static state is that of the game screen's controller, so every game starts clean.
class CustomerController : public SceneSingleton<CustomerController> {
 public:
  struct CustomerOrderSlot {
    Ref<Node> SlotPosition;
    CustomerState slotState{};
  };

  struct OrderDishData {
    DishType dishType{};
    int Amount = 1;
  };

  /// Waiting also while there is no game screen.
  static CustomerOrderState customerOrderState();
  /// The latest order, and who placed it.
  static const std::optional<OrderData>& CurrentOrderData() { return Instance()->currentOrder; }
  static Ref<CustomerNPC> CurrentCustomerNPC() { return Instance()->currentCustomer; }
  /// Everyone on screen, in the order of their arrival.
  static const std::vector<Ref<CustomerNPC>>& ListCustomerNPC() { return Instance()->customers; }
  /// The dishes made for the latest order, counted by type in the order first made.
  static const std::vector<OrderDishData>& DictOrderDishFromCell() { return Instance()->made; }
  /// Its dishes that are still to make.
  static const std::vector<OrderDishData>& ListCurrentOrderDishData() { return Instance()->open; }
  /// Served in this game.
  static int TotalCustomer() { return Instance()->totalCustomer; }

  // The queue.

  /// Calls the first customers in; only the first call counts.
  Task<> InitializeNew();
  static void NextCustomer();
  static void MoveCustomerNextState();
  /// Nobody is at the order slot or on the way to it.
  static bool IsNextCustomer();
  static float DelayFirstLineUpTime();
  static float GetMoveTime();
  /// Local to the customers' container; zero without such a slot.
  static Vec2 GetSlotPosition(CustomerState state);
  static void DeSpawnCustomer(CustomerNPC& customer);

  // An order, from its start to its end.

  static void StartOrder(CustomerNPC& customer);
  static void OnNextCustomer();
  static void OnSuccessOrderDish();
  static void OnTakeOrderReward();
  static void OnAddTotalCustomer();
  static void OnFailedOrderTime();
  static Vec2 OrderDishBoardPosition();

  // Serving.

  /// Makes and serves every open dish that the ingredients allow; the rest of them is lost. Sets
  /// `completeDish` when there was one, and never clears it.
  static void TakeCellIngredients(std::vector<IngredientCollected> rows, bool& completeDish);
  /// Ends the order when its last dish has been served.
  static void CheckOrderDishSuccess();

  std::vector<CustomerOrderSlot> customerOrderSlots;
  Ref<Node> CustomerContainer;
  Ref<OrderDishHandler> orderDishHandler;

 private:
  void OnInstanceCreated() override;
  void OnDisable() override { cancellationTokenSource.Cancel(); }
  /// While a served order is still to be counted, so that a quit lets it be.
  void HoldsQuit(bool& busy) const;

  Task<> CallCustomer();
  Task<> AdvanceQueue();
  Task<> FinishServedOrder();
  Task<> FinishFailedOrder();

  /// Takes the first open dish that `rows` allow off the order and its ingredients out of `rows`.
  DishType GetOrderDishFromCellIngredients(std::vector<IngredientCollected>& rows);
  void AddGotDishToOrderDict(DishType dishType);
  void OnCreateOrderDish() const;
  void OnServeDishFromIngredientCell(DishType dishType, int count) const;

  CancellationSource cancellationTokenSource;
  bool initialized = false;
  CustomerOrderState orderState = CustomerOrderState::Waiting;
  std::optional<OrderData> currentOrder;
  Ref<CustomerNPC> currentCustomer;
  std::vector<Ref<CustomerNPC>> customers;
  std::vector<OrderDishData> made;
  std::vector<OrderDishData> open;
  int totalCustomer = 0;
  /// Counts the orders started, so that the hide after a success can tell whether a later order
  /// now owns the board.
  int ordersStarted = 0;
  /// Served orders in their hold.
  int ordersHeld = 0;
};

}  // namespace sous
