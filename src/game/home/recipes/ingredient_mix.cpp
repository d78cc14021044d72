/*
 * Fills one dish line of the recipe book in a given skin, hiding the picture slots that the dish
 * does not need.
 */
#include "game/home/recipes/ingredient_mix.h"

#include "game/content/so_container.h"

namespace sous {

void IngredientMix::Initialize(RecipeSkinType curSkin, const DishDataSO& dishDataSO) const {
  imgDish->sprite = SOContainer::RecipeMenuSO().GetSpriteDish(curSkin, dishDataSO.DishType);
  for (std::size_t index = 0; index < lstImgMix.size(); ++index) {
    const bool shown = index < dishDataSO.IngredientMixs.size();
    lstImgMix[index]->GetNode().SetActive(shown);
    if (shown) lstImgMix[index]->sprite = IngredientIcon(curSkin, dishDataSO.IngredientMixs[index]);
    // Plus 0 stands before picture 1. With two ingredients, plus 0 is shown and plus 1 is hidden
    // along with picture 2.
    if (index > 0) lstPlus[index - 1]->SetActive(shown);
  }
}

Sprite IngredientIcon(RecipeSkinType skin, IngredientType ingredient) {
  return SOContainer::RecipeMenuSO().GetSpriteIngredient(skin, ingredient, 1);
}

}  // namespace sous
