/*
 * Ties the unlock popup to the recipe book, which `LoadData` redraws in the player's stored skin.
 */
#pragma once

#include "game/home/recipes/recipe_menu_handler.h"
#include "game/home/unlocks/unlock_popup.h"

namespace sous {

class RecipeMenuPopup : public UnlockPopup {
 public:
  Ref<RecipeMenuHandler> recipeMenuHandler;

 private:
  void LoadData() override { recipeMenuHandler->LoadDataRecipeMenu(); }
};

}  // namespace sous
