#pragma once

#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

/// The dish as it looks in the cuisine that the player has chosen.
inline Sprite CurrentDishSprite(DishType dishType) {
  return SOContainer::RecipeMenuSO().GetSpriteDish(UserRecord().RecipeMenu().currentSkin, dishType);
}

}  // namespace sous
