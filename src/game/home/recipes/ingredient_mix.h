#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/content/level/dish_data.h"

namespace sous {

/// The picture of one ingredient.
class IngredientDetail : public Component {
 public:
  void SetIconDetail(Sprite sprite) const { imgIcon->sprite = sprite; }

  Ref<Image> imgIcon;
};

/// A line of the recipe book: a dish, and what goes into it.
class IngredientMix : public Component {
 public:
  void Initialize(RecipeSkinType curSkin, const DishDataSO& dishDataSO) const;

  Ref<Image> imgDish;
  std::vector<Ref<Image>> lstImgMix;
  /// One between each two of `lstImgMix`.
  std::vector<Ref<Node>> lstPlus;
};

/// The block of one cell, by which the book shows an ingredient.
Sprite IngredientIcon(RecipeSkinType skin, IngredientType ingredient);

}  // namespace sous
