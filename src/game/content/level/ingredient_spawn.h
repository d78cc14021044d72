#pragma once

#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "game/common/game_enums.h"

namespace sous {

/// The widest block that there are pictures for, in cells.
inline constexpr int kMaxBlockSize = 4;

constexpr bool IsBlockSize(int size) { return size >= 1 && size <= kMaxBlockSize; }

/// The description of one block to create.
struct IngredientSpawn {
  IngredientSpawn(sous::IngredientType type, int size, Sprite sprite, Vec2i cell = {0, 0})
      : IngredientType(type), Size(size), SpriteIngredient(sprite), GridSpawn(cell) {}
  IngredientSpawn(sous::BoosterType type, int size, Sprite sprite, Vec2i cell = {0, 0})
      : BlockType(sous::BlockType::Booster),
        BoosterType(type),
        Size(size),
        SpriteIngredient(sprite),
        GridSpawn(cell) {}

  sous::BlockType BlockType = sous::BlockType::Ingredient;
  sous::IngredientType IngredientType{};
  sous::BoosterType BoosterType{};
  int Size;
  Sprite SpriteIngredient;
  /// The leftmost cell.
  Vec2i GridSpawn;
};

}  // namespace sous
