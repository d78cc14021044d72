/*
 * Resolves the sprites of blocks and dishes for a chosen cuisine, and those of frozen blocks. A
 * block's sprite takes three lookups: the cuisine, then the ingredient, then the size. When the
 * cuisine or ingredient is missing, the search stops there with an empty sprite.
 */
#include "game/content/catalogues/recipe_menu.h"

#include "engine/core/json_reader.h"
#include "game/content/settings_table.h"

namespace sous {
namespace {

// Serves both the ingredient and the freeze tables, which share one entry type keyed by width.
Sprite SpriteOfSize(const std::vector<SpriteIngredient>& sprites, int sizeID) {
  return FindSettingValue(sprites, &SpriteIngredient::SizeID, sizeID, &SpriteIngredient::Sprite);
}

}  // namespace

Sprite SpriteIngredientData::GetSpriteIngredientSize(int sizeID) const {
  return SpriteOfSize(DataSprites, sizeID);
}

Sprite RecipeSkinDataSO::GetSpriteIngredient(IngredientType type, int size) const {
  const auto* data = FindSetting(spriteIngredients, &SpriteIngredientData::IngredientType, type);
  return data ? data->GetSpriteIngredientSize(size) : Sprite();
}

Sprite RecipeSkinDataSO::GetSpriteDish(DishType type) const {
  return FindSettingValue(dishSprites, &SpriteDishData::DishType, type,
                          &SpriteDishData::DishSprite);
}

void RecipeSkinDataSO::Validate(const JsonReader& reader) const {
  reader.Require(costValue >= 0, "costValue", "must not be negative");
}

// Uses FindFirst where the ingredient and dish lookups use the FindSetting helpers. The result
// points into `skins`, so it is invalid once that vector reallocates.
const RecipeSkinDataSO* RecipeMenuSO::GetRecipeSkinData(RecipeSkinType skinType) const {
  return FindFirst(skins, &RecipeSkinDataSO::skinType, skinType);
}

Sprite RecipeMenuSO::GetSpriteIngredient(RecipeSkinType skinType, IngredientType ingredientType,
                                         int sizeID) const {
  const auto* skin = GetRecipeSkinData(skinType);
  return skin ? skin->GetSpriteIngredient(ingredientType, sizeID) : Sprite();
}

Sprite RecipeMenuSO::GetSpriteDish(RecipeSkinType skinType, DishType dishType) const {
  const auto* skin = GetRecipeSkinData(skinType);
  return skin ? skin->GetSpriteDish(dishType) : Sprite();
}

Sprite RecipeMenuSO::GetFreezeSpriteSize(int sizeID) const {
  return SpriteOfSize(freezeSprites, sizeID);
}

void RecipeMenuSO::Validate(const JsonReader& reader) const {
  // Only the presence of the starting skin is checked here, not its place in the list.
  reader.Require(GetRecipeSkinData(RecipeSkinType::RecipeSkin_1) != nullptr, "skins",
                 "lacks RecipeSkin_1, which every player starts with");
}

}  // namespace sous
