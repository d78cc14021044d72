/*
 * Redraws the recipe book: the skin cards, the ingredient pictures and the dish lines.
 * `LoadDataRecipeMenu` does so in the stored skin, while a card's preview button calls
 * `LoadDataRecipeMenuPreview` directly and stores nothing.
 */
#include "game/home/recipes/recipe_menu_handler.h"

#include <cstddef>

#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

void RecipeMenuHandler::LoadDataRecipeMenu() {
  LoadDataRecipeMenuPreview(UserRecord().RecipeMenu().currentSkin);
}

void RecipeMenuHandler::LoadDataRecipeMenuPreview(RecipeSkinType recipeSkinType) {
  const auto& skins = SOContainer::RecipeMenuSO().skins;
  for (std::size_t index = 0; index < lstRecipeSkins.size(); ++index) {
    // The card of a skin to come stays one, whatever the catalogue holds.
    if (index < skins.size() && index != kComingSoonCard) {
      lstRecipeSkins[index]->Initialize(skins[index], *this);
    } else {
      lstRecipeSkins[index]->Initialize();
    }
  }
  for (std::size_t index = 0; index < lstRecipeDetails.size(); ++index) {
    // Slot 0 shows the ingredient with value 1, so value 0 has no slot.
    lstRecipeDetails[index]->SetIconDetail(
        IngredientIcon(recipeSkinType, static_cast<IngredientType>(index + 1)));
  }
  for (std::size_t index = 0; index < lstIngredientMixs.size(); ++index) {
    // `at` throws if there are more lines than dishes, so the view must not build extra ones.
    lstIngredientMixs[index]->Initialize(recipeSkinType, SOContainer::LevelSO().dishs.at(index));
  }
}

}  // namespace sous
