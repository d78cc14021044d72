#include "game/content/rewards/reward_setting.h"

#include <functional>

#include "engine/core/json_tagged.h"
#include "engine/core/random.h"

namespace sous {
namespace {

template <class Projection, class Key>
const RewardSO* FindReward(const RewardAssets& rewards, RewardType type, Projection projection,
                           Key key) {
  for (const auto& reward : rewards) {
    if (reward->rewardType == type && std::invoke(projection, reward) == key) return reward.get();
  }
  return nullptr;
}

}  // namespace

BoosterType BoosterRewardSO::GetBoosterType() const {
  if (boosterRewardType == BoosterRewardType::Fixed) return boosterType;
  return static_cast<BoosterType>(Random::Shared().Range(0, kEnumCount<BoosterType>));
}

void ReadJson(const JsonReader& reader, std::shared_ptr<const RewardSO>& reward) {
  ReadTagged<RewardSO, CurrencyRewardSO, BoosterRewardSO, CharacterRewardSO, CharacterSkinRewardSO>(
      reader, reward);
}

const RewardSO* RewardSetting::GetRewardSO(RewardType type) const {
  return FindReward(RewardSettings, type, &RewardSO::rewardType, type);
}

const RewardSO* RewardSetting::GetCurrencyRewardSO(CurrencyType type) const {
  return FindReward(RewardSettings, RewardType::Currency, &RewardSO::GetCurrencyType, type);
}

const RewardSO* RewardSetting::GetBoosterRewardSO(BoosterType type) const {
  return FindReward(RewardSettings, RewardType::Booster, &RewardSO::GetBoosterType, type);
}

const RewardSO* RewardSetting::GetCharacterRewardSO(CharacterType type) const {
  return FindReward(RewardSettings, RewardType::Character, &RewardSO::GetCharacterType, type);
}

const RewardSO* RewardSetting::GetCurrencyRewardSO(CharacterSkinType type) const {
  return FindReward(RewardSettings, RewardType::CharacterSkin, &RewardSO::GetCharacterSkinType,
                    type);
}

}  // namespace sous
