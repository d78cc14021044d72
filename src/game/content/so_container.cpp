/*
 * Loads each settings asset from its JSON file into the container's field for it.
 */
#include "game/content/so_container.h"

#include "engine/core/json_asset.h"

namespace sous {

// Load before anything points into the settings: a second load assigns over the fields, and
// pointers such as `CurTutorialData` could dangle.
void SOContainer::LoadAssets() {
  commonSO = LoadJsonAsset<CommonSettingSO>("settings/common.json");
  gameplaySetting = LoadJsonAsset<sous::GameplaySetting>("settings/gameplay.json");
  infinityLevel = LoadJsonAsset<InfinityLevel>("settings/level.json");
  effectSOSetting = LoadJsonAsset<EffectSOSetting>("settings/effects.json");
  recipeMenu = LoadJsonAsset<sous::RecipeMenuSO>("settings/recipes.json");
  characterMenu = LoadJsonAsset<CharacterMenuSO>("settings/chefs.json");
  boosterMenu = LoadJsonAsset<BoosterMenuSO>("settings/boosters.json");
  tutorialSetting = LoadJsonAsset<TutorialSettingSO>("settings/tutorials.json");
}

}  // namespace sous
