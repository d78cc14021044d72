#include "game/content/rewards/reward_item.h"

#include "game/content/so_container.h"

namespace sous {

Sprite CurrencyIconOr(CurrencyType type, Sprite fallback) {
  const Sprite icon = SOContainer::CommonSO().GetSpriteCurrency(type);
  return icon ? icon : fallback;
}

Sprite BoosterIconOr(BoosterType type, Sprite fallback) {
  const BoosterDataSO* booster = SOContainer::BoosterMenu().GetBoosterData(type);
  return booster && booster->icon ? booster->icon : fallback;
}

Sprite ChefIconOr(CharacterType type, Sprite fallback) {
  const CharacterDataSO* chef = SOContainer::CharacterMenu().GetCharacterData(type);
  return chef && chef->GetIcon() ? chef->GetIcon() : fallback;
}

Sprite ChefSkinIconOr(CharacterType type, CharacterSkinType skinType, Sprite fallback) {
  const CharSkinData* skin = SOContainer::CharacterMenu().GetCharacterSkinData(type, skinType);
  return skin && skin->skinIcon ? skin->skinIcon : fallback;
}

}  // namespace sous
