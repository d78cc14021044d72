#pragma once

#include "engine/draw/sprite.h"
#include "game/common/game_enums.h"

namespace sous {

/// A reward as the player sees it.
struct RewardItemData {
  Sprite Icon;
  int Amount = 0;
};

// The catalogue's picture, or `fallback` when it has none.
Sprite CurrencyIconOr(CurrencyType type, Sprite fallback);
Sprite BoosterIconOr(BoosterType type, Sprite fallback);
Sprite ChefIconOr(CharacterType type, Sprite fallback);
Sprite ChefSkinIconOr(CharacterType type, CharacterSkinType skinType, Sprite fallback);

}  // namespace sous
