#pragma once

#include <cstddef>
#include <vector>

#include "game/home/recipes/ingredient_mix.h"
#include "game/home/recipes/recipe_skin.h"

namespace sous {

/// The recipe book: a card for each skin, and the ingredients and dishes in one of them.
class RecipeMenuHandler : public Component {
 public:
  /// The last of the cards.
  static constexpr std::size_t kComingSoonCard = 2;

  /// In the player's skin.
  void LoadDataRecipeMenu();
  /// Only the pictures follow the skin; the cards still show what is stored.
  void LoadDataRecipeMenuPreview(RecipeSkinType recipeSkinType);

  std::vector<Ref<RecipeSkin>> lstRecipeSkins;
  /// From `Ingredient1` on.
  std::vector<Ref<IngredientDetail>> lstRecipeDetails;
  /// In the order of the level's dishes, and no more than those.
  std::vector<Ref<IngredientMix>> lstIngredientMixs;
};

}  // namespace sous
