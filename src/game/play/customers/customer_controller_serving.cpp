/*
 * Cooks collected ingredients into the open dishes of the current order. TakeCellIngredients works
 * on its own copy of the rows, taking one dish at a time off the open list and counting it as
 * made, until no dish can be cooked; then it reports the counts to the order handler.
 * CheckOrderDishSuccess is a separate call that closes the order.
 */
#include <algorithm>

#include "engine/core/find.h"
#include "game/content/so_container.h"
#include "game/play/customers/customer_controller.h"

namespace sous {
namespace {

/// Presence alone counts: one of an ingredient will do for a recipe that lists it twice.
bool CanCook(const DishDataSO& dish, const std::vector<IngredientCollected>& rows) {
  return std::ranges::all_of(dish.IngredientMixs, [&](IngredientType type) {
    return FindFirst(rows, &IngredientCollected::ingredientType, type) != nullptr;
  });
}

void UseIngredients(const DishDataSO& dish, std::vector<IngredientCollected>& rows) {
  for (IngredientCollected& row : rows) {
    // One unit goes per row, however often the recipe lists it: the recipe A, A, B turns 2 of A
    // and 1 of B into 1 of A.
    if (std::ranges::count(dish.IngredientMixs, row.ingredientType) > 0) --row.Amount;
  }
  // Used-up rows must go, since CanCook looks only for a row and not at its Amount.
  std::erase_if(rows, [](const IngredientCollected& row) { return row.Amount <= 0; });
}

}  // namespace

void CustomerController::TakeCellIngredients(std::vector<IngredientCollected> rows,
                                             bool& completeDish) {
  CustomerController& self = *Instance();
  if (self.orderDishHandler->IsOrderSuccess()) return;

  while (!rows.empty()) {
    // Each pass removes one open dish, so the loop ends even if rows are left over.
    const DishType dishType = self.GetOrderDishFromCellIngredients(rows);
    if (dishType == DishType::None) break;
    self.AddGotDishToOrderDict(dishType);
    completeDish = true;
  }
  self.OnCreateOrderDish();
}

void CustomerController::CheckOrderDishSuccess() {
  Instance()->orderDishHandler->CheckOrderSuccess([](bool success) {
    if (!success) return;
    OnNextCustomer();
    OnSuccessOrderDish();
  });
}

DishType CustomerController::GetOrderDishFromCellIngredients(
    std::vector<IngredientCollected>& rows) {
  for (auto entry = open.begin(); entry != open.end(); ++entry) {
    const DishDataSO* dish = SOContainer::LevelSO().GetDish(entry->dishType);
    if (!dish || !CanCook(*dish, rows)) continue;
    UseIngredients(*dish, rows);
    // This invalidates entry, so the type is returned from the dish data.
    open.erase(entry);
    return dish->DishType;
  }
  return DishType::None;
}

void CustomerController::AddGotDishToOrderDict(DishType dishType) {
  if (OrderDishData* counted = FindFirst(made, &OrderDishData::dishType, dishType)) {
    ++counted->Amount;
  } else {
    made.push_back({dishType});
  }
}

void CustomerController::OnCreateOrderDish() const {
  // Sends totals and not increments, so a dish already reported is sent again with its full count.
  for (const auto& [dishType, count] : made) OnServeDishFromIngredientCell(dishType, count);
}

void CustomerController::OnServeDishFromIngredientCell(DishType dishType, int count) const {
  if (count > 0) orderDishHandler->UpdateOrderDishServed(dishType, count);
}

}  // namespace sous
