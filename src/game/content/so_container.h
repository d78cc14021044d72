#pragma once

#include "engine/scene/singleton.h"
#include "game/content/catalogues/booster_menu.h"
#include "game/content/catalogues/character_menu.h"
#include "game/content/catalogues/recipe_menu.h"
#include "game/content/common_setting.h"
#include "game/content/effect_setting.h"
#include "game/content/gameplay_setting.h"
#include "game/content/level/infinity_level.h"
#include "game/content/tutorial_setting.h"

namespace sous {

/// The shared settings assets. They never change during a run, so a pointer into them stays good.
class SOContainer : public PersistentSingleton<SOContainer> {
 public:
  static const CommonSettingSO& CommonSO() { return Instance()->commonSO; }
  static const sous::GameplaySetting& GameplaySetting() { return Instance()->gameplaySetting; }
  static const InfinityLevel& LevelSO() { return Instance()->infinityLevel; }
  static const EffectSOSetting& EffectSO() { return Instance()->effectSOSetting; }
  static const sous::RecipeMenuSO& RecipeMenuSO() { return Instance()->recipeMenu; }
  static const CharacterMenuSO& CharacterMenu() { return Instance()->characterMenu; }
  static const BoosterMenuSO& BoosterMenu() { return Instance()->boosterMenu; }
  static const TutorialSettingSO& TutorialSetting() { return Instance()->tutorialSetting; }

  /// Fills the fields from `settings/`; a flaw is a `FatalError`. Register the templates that the
  /// files name first.
  void LoadAssets();

  CommonSettingSO commonSO;
  sous::GameplaySetting gameplaySetting;
  InfinityLevel infinityLevel;
  EffectSOSetting effectSOSetting;
  sous::RecipeMenuSO recipeMenu;
  CharacterMenuSO characterMenu;
  BoosterMenuSO boosterMenu;
  TutorialSettingSO tutorialSetting;
};

}  // namespace sous
