/*
 * Plain records for recipe skins, chefs, booster stock and tutorials, each described to
 * Boost.Describe so that generic code can reach the members by name. Every menu keeps a deque of
 * models told apart by an enum or id inside the model, not by position. The recipe and chef menus
 * also hold the current choice, and their defaults already contain an unlocked entry for it.
 */
#pragma once

#include <deque>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"
#include "game/records/entries.h"

// What the player owns and has been taught. `UserDB` has the operations.

namespace sous {

struct RecipeSkinModel {
  RecipeSkinType skinType = RecipeSkinType::RecipeSkin_1;
  bool unlocked = false;
};
// Has to name the same members as the struct: a field left out here stays hidden from code that
// walks the description.
BOOST_DESCRIBE_STRUCT(RecipeSkinModel, (), (skinType, unlocked))

struct RecipeMenuDB {
  RecipeSkinType currentSkin = RecipeSkinType::RecipeSkin_1;
  // The default of `currentSkin` must be owned from the start, so its entry is here already.
  std::deque<RecipeSkinModel> skinModels{{RecipeSkinType::RecipeSkin_1, true}};
};
BOOST_DESCRIBE_STRUCT(RecipeMenuDB, (), (currentSkin, skinModels))

struct CharacterSkinModel {
  CharacterSkinType skinType = CharacterSkinType::Skin1;
  bool unlocked = false;
};
BOOST_DESCRIBE_STRUCT(CharacterSkinModel, (), (skinType, unlocked))

/// A chef is owned when Skin1 is unlocked.
struct CharacterModel {
  CharacterType characterType = CharacterType::Celeste;
  std::deque<CharacterSkinModel> skinModels;

  /// Appends a locked entry when there is none.
  FoundEntry<CharacterSkinModel> GetSkinModel(CharacterSkinType skin) {
    // A mere lookup can lengthen the list, hence no const. Asking a chef without skins for Skin1
    // leaves {Skin1, false} behind, and the chef is still not owned.
    return FindOrAppend(skinModels, &CharacterSkinModel::skinType, skin);
  }
};
BOOST_DESCRIBE_STRUCT(CharacterModel, (), (characterType, skinModels))

struct CharacterMenuDB {
  CharacterType currentCharacter = CharacterType::Celeste;
  CharacterSkinType currentSkin = CharacterSkinType::Skin1;
  // One chef with one unlocked skin, matching the two defaults above; change them together.
  std::deque<CharacterModel> characterModels{
      {CharacterType::Celeste, {{CharacterSkinType::Skin1, true}}}};
};
BOOST_DESCRIBE_STRUCT(CharacterMenuDB, (), (currentCharacter, currentSkin, characterModels))

struct BoosterModel {
  BoosterType boosterType = BoosterType::RandomBooster;
  int stockAmount = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterModel, (), (boosterType, stockAmount))

struct BoosterMenuDB {
  std::deque<BoosterModel> boosterModels;
};
BOOST_DESCRIBE_STRUCT(BoosterMenuDB, (), (boosterModels))

struct TutorialModel {
  int tutorialId = 0;
  bool isCompleted = false;
};
BOOST_DESCRIBE_STRUCT(TutorialModel, (), (tutorialId, isCompleted))

struct TutorialDB {
  std::deque<TutorialModel> tutorialModels;
};
BOOST_DESCRIBE_STRUCT(TutorialDB, (), (tutorialModels))

}  // namespace sous
