/*
 * Turns a quest reward into a picture and a text, and plays the copy of it that floats up on a
 * claim. `LookOf` reads the reward's numeric fields according to its type, and
 * `QuestRewardItem::Initialize` puts the result on the row. The effect takes its picture and text
 * from that item, so the item has to be filled first.
 */
#include "game/home/quests/quest_reward_item.h"

#include <string>
#include <utility>

#include "game/common/utility_manager.h"
#include "game/content/rewards/reward_item.h"

namespace sous {
namespace {

struct RewardLook {
  Sprite icon;
  std::string label;
};

RewardLook LookOf(const IQuestReward& reward) {
  const std::string amount = "x" + std::to_string(reward.Amount);
  // Converted ahead of the switch because characters and their skins both need it; for other types
  // the value is not used.
  const auto chefType = static_cast<CharacterType>(reward.type);
  switch (reward.rewardType) {
    case RewardType::Currency:
      return {CurrencyIconOr(static_cast<CurrencyType>(reward.type), {}), amount};
    case RewardType::Booster:
      return {BoosterIconOr(static_cast<BoosterType>(reward.type), {}), amount};
    case RewardType::Character:
      return {ChefIconOr(chefType, {}), UtilityManager::SplitNameByType(EnumName(chefType))};
    case RewardType::CharacterSkin: {
      const auto skinType = static_cast<CharacterSkinType>(reward.subType);
      return {ChefSkinIconOr(chefType, skinType, {}),
              UtilityManager::SplitNameByType(EnumName(skinType))};
    }
    case RewardType::Recipe:
    case RewardType::None: break;
  }
  return {};
}

}  // namespace

void QuestRewardItem::Initialize(const IQuestReward& reward) const {
  RewardLook look = LookOf(reward);
  Icon->sprite = look.icon;
  ValueText->SetText(std::move(look.label));
}

void QuestRewardEffectItem::Reset() {
  // Without this, a slot used by the last quest would still play if the next one has fewer
  // rewards.
  Initialized = false;
  GetNode().SetActive(false);
}

void QuestRewardEffectItem::DoEffect() {
  if (Initialized) StartRoutine(Rise());
}

}  // namespace sous
