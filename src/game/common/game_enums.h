#pragma once

#include "engine/core/enums.h"

// The numbers of these enumerations are stored in saves: add members at the end only.

namespace sous {

BOOST_DEFINE_ENUM_CLASS(CurrencyType, SilveCoin, GoldCoin)
BOOST_DEFINE_ENUM_CLASS(RewardType, None, Currency, Booster, Character, CharacterSkin, Recipe)

BOOST_DEFINE_ENUM_CLASS(BlockType, Ingredient, Booster)
BOOST_DEFINE_ENUM_CLASS(IngredientType, None, Ingredient1, Ingredient2, Ingredient3, Ingredient4,
                        Ingredient5)
BOOST_DEFINE_ENUM_CLASS(BoosterType, RandomBooster, Overheat, GodSlice, Frozen)
BOOST_DEFINE_ENUM_CLASS(DishType, None, Dish1, Dish2, Dish3, Dish4, Dish5, Dish6, Dish7, Dish8)
BOOST_DEFINE_ENUM_CLASS(RecipeSkinType, RecipeSkin_1, RecipeSkin_2)

BOOST_DEFINE_ENUM_CLASS(CharacterType, Celeste, Leon)
BOOST_DEFINE_ENUM_CLASS(CharacterSkinType, Skin1, Skin2)
BOOST_DEFINE_ENUM_CLASS(CharacterSkillType, MysticSpoon, LightningKnife)
BOOST_DEFINE_ENUM_CLASS(CharacterPoseType, IdleHome, Idle, FullPower, CompleteDish, ReachBestScore,
                        UnreachBestScore, UsingSkill)

/// Longer combos are counted under the numbers past X5.
BOOST_DEFINE_ENUM_CLASS(ComboXType, X2, X3, X4, X5)
BOOST_DEFINE_ENUM_CLASS(ComboEffectType, None, ComboX, ComboSpecial, ComboSkill)

}  // namespace sous
