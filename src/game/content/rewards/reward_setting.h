#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/common/quest_enums.h"
#include "game/content/rewards/reward_item.h"

namespace sous {

/// A reward as a settings asset. The game's own quests take theirs from the mission table.
struct RewardSO {
  virtual ~RewardSO() = default;
  virtual CurrencyType GetCurrencyType() const { return CurrencyType::SilveCoin; }
  virtual BoosterType GetBoosterType() const { return BoosterType::Frozen; }
  virtual CharacterType GetCharacterType() const { return CharacterType::Celeste; }
  virtual CharacterSkinType GetCharacterSkinType() const { return CharacterSkinType::Skin1; }
  virtual Sprite GetIcon() const { return Icon; }
  virtual BoosterRewardType GetBoosterRewardType() const { return BoosterRewardType::Fixed; }
  virtual RewardItemData GetRewardItemData() const { return {GetIcon(), Amount}; }

  RewardType rewardType{};
  Sprite Icon;
  int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardSO, (), (rewardType, Icon, Amount))

struct CurrencyRewardSO : RewardSO {
  CurrencyType GetCurrencyType() const override { return currencyType; }
  Sprite GetIcon() const override { return CurrencyIconOr(currencyType, Icon); }

  CurrencyType currencyType{};
};
BOOST_DESCRIBE_STRUCT(CurrencyRewardSO, (RewardSO), (currencyType))

struct BoosterRewardSO : RewardSO {
  /// A Random reward draws anew at every call.
  BoosterType GetBoosterType() const override;
  Sprite GetIcon() const override { return BoosterIconOr(boosterType, Icon); }
  BoosterRewardType GetBoosterRewardType() const override { return boosterRewardType; }

  BoosterType boosterType{};
  BoosterRewardType boosterRewardType{};
};
BOOST_DESCRIBE_STRUCT(BoosterRewardSO, (RewardSO), (boosterType, boosterRewardType))

struct CharacterRewardSO : RewardSO {
  CharacterType GetCharacterType() const override { return characterType; }
  Sprite GetIcon() const override { return ChefIconOr(characterType, Icon); }

  CharacterType characterType{};
};
BOOST_DESCRIBE_STRUCT(CharacterRewardSO, (RewardSO), (characterType))

struct CharacterSkinRewardSO : CharacterRewardSO {
  CharacterSkinType GetCharacterSkinType() const override { return characterSkinType; }
  Sprite GetIcon() const override { return ChefSkinIconOr(characterType, characterSkinType, Icon); }

  CharacterSkinType characterSkinType{};
};
BOOST_DESCRIBE_STRUCT(CharacterSkinRewardSO, (CharacterRewardSO), (characterSkinType))

void ReadJson(const JsonReader& reader, std::shared_ptr<const RewardSO>& reward);

using RewardAssets = std::vector<std::shared_ptr<const RewardSO>>;

/// Each lookup gives the first match, or none.
struct RewardSetting {
  const RewardSO* GetRewardSO(RewardType type) const;
  const RewardSO* GetCurrencyRewardSO(CurrencyType type) const;
  const RewardSO* GetBoosterRewardSO(BoosterType type) const;
  const RewardSO* GetCharacterRewardSO(CharacterType type) const;
  const RewardSO* GetCurrencyRewardSO(CharacterSkinType type) const;

  RewardAssets RewardSettings;
};
BOOST_DESCRIBE_STRUCT(RewardSetting, (), (RewardSettings))

}  // namespace sous
