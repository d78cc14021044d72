#pragma once

#include "game/common/game_enums.h"

namespace sous {

/// How many blocks of one ingredient the board has cleared for the orders.
struct IngredientCollected {
  IngredientType ingredientType = IngredientType::None;
  int Amount = 0;
};

}  // namespace sous
