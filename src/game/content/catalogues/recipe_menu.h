/*
 * Declares the records of the recipe catalogue, from a single sized sprite up to the whole menu. A
 * menu holds cuisines, a cuisine holds ingredient and dish tables, and an ingredient holds one
 * sprite for each size. The describe macros list the fields for reflection by name, so a new field
 * must be added there too.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/draw/sprite.h"
#include "game/common/game_enums.h"

namespace sous {

struct SpriteIngredient {
  /// The block's width in cells.
  int SizeID = 0;
  // The qualified type is needed because the member has the same name.
  sous::Sprite Sprite;
};
BOOST_DESCRIBE_STRUCT(SpriteIngredient, (), (SizeID, Sprite))

struct SpriteIngredientData {
  Sprite GetSpriteIngredientSize(int sizeID) const;

  sous::IngredientType IngredientType{};
  std::vector<SpriteIngredient> DataSprites;
};
BOOST_DESCRIBE_STRUCT(SpriteIngredientData, (), (IngredientType, DataSprites))

struct SpriteDishData {
  sous::DishType DishType{};
  Sprite DishSprite;
};
BOOST_DESCRIBE_STRUCT(SpriteDishData, (), (DishType, DishSprite))

/// One cuisine: the look of every block and dish.
struct RecipeSkinDataSO {
  Sprite GetSpriteIngredient(IngredientType type, int size) const;
  Sprite GetSpriteDish(DishType type) const;
  void Validate(const JsonReader& reader) const;

  RecipeSkinType skinType{};
  /// Its card on the recipe screen.
  Sprite skinSprite;
  CurrencyType costType{};
  // Negative prices are rejected by Validate; 0 is allowed.
  int costValue = 0;
  std::vector<SpriteIngredientData> spriteIngredients;
  std::vector<SpriteDishData> dishSprites;
};
BOOST_DESCRIBE_STRUCT(RecipeSkinDataSO, (),
                      (skinType, skinSprite, costType, costValue, spriteIngredients, dishSprites))

/// A skin that is not here gives nothing, without a warning.
struct RecipeMenuSO {
  const RecipeSkinDataSO* GetRecipeSkinData(RecipeSkinType skinType) const;
  Sprite GetSpriteIngredient(RecipeSkinType skinType, IngredientType ingredientType,
                             int sizeID) const;
  Sprite GetSpriteDish(RecipeSkinType skinType, DishType dishType) const;
  Sprite GetFreezeSpriteSize(int sizeID) const;
  void Validate(const JsonReader& reader) const;

  std::vector<RecipeSkinDataSO> skins;
  // Keyed by size alone, so frozen blocks look the same in every cuisine and for every ingredient.
  std::vector<SpriteIngredient> freezeSprites;
};
BOOST_DESCRIBE_STRUCT(RecipeMenuSO, (), (skins, freezeSprites))

}  // namespace sous
