#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/game_enums.h"
#include "game/common/quest_enums.h"

namespace sous {

/// One thing that a quest pays. `rewardType` tells which of the getters means anything.
struct QuestReward {
  QuestReward(RewardType rewardType, int amount) : rewardType(rewardType), Amount(amount) {}
  virtual ~QuestReward() = default;

  virtual CurrencyType GetCurrencyType() const { return CurrencyType::SilveCoin; }
  virtual BoosterType GetBoosterType() const { return BoosterType::Frozen; }
  virtual CharacterType GetCharacterType() const { return CharacterType::Celeste; }
  virtual CharacterSkinType GetCharacterSkinType() const { return CharacterSkinType::Skin1; }
  virtual BoosterRewardType GetBoosterRewardType() const { return BoosterRewardType::Fixed; }
  virtual RecipeSkinType GetRecipeSkinType() const { return RecipeSkinType::RecipeSkin_1; }

  RewardType rewardType;
  int Amount;
};

struct CurrencyReward : QuestReward {
  CurrencyReward(CurrencyType currencyType, int amount)
      : QuestReward(RewardType::Currency, amount), currencyType(currencyType) {}

  CurrencyType GetCurrencyType() const override { return currencyType; }

  CurrencyType currencyType;
};

struct BoosterReward : QuestReward {
  BoosterReward(BoosterType boosterType, int amount)
      : QuestReward(RewardType::Booster, amount), boosterType(boosterType) {}

  BoosterType GetBoosterType() const override { return boosterType; }

  BoosterType boosterType;
};

struct CharacterSkinReward : QuestReward {
  CharacterSkinReward(CharacterType characterType, CharacterSkinType characterSkinType)
      : QuestReward(RewardType::CharacterSkin, 1),
        characterType(characterType),
        characterSkinType(characterSkinType) {}

  CharacterType GetCharacterType() const override { return characterType; }
  CharacterSkinType GetCharacterSkinType() const override { return characterSkinType; }

  CharacterType characterType;
  CharacterSkinType characterSkinType;
};

using QuestRewardList = std::vector<std::shared_ptr<const QuestReward>>;

/// Reads a text such as "100 silver;5 gold;2 booster", drawing the boosters anew. The amount comes
/// first in each item, and an item of another word gives nothing.
QuestRewardList ParseQuestRewards(std::string_view text);
/// An item of a reward text that does not pay what it says.
struct RewardNotAsWritten {
  std::string item;
  /// What it pays, where its word pays but its number cannot as written: "-500 silver" pays 0,
  /// "1e99 gold" 1 and an amount beyond a purse 0. None where the item has no word that pays, as
  /// "-500 bananas", or "booster" without an amount, and so gives nothing.
  std::optional<int> paidAmount;
};

/// The items of a reward text that do not pay what they say, in order. Empty ones are left out,
/// as a text may end with ";".
std::vector<RewardNotAsWritten> RewardsNotAsWritten(std::string_view text);

/// One of the boosters that can be used, which RandomBooster cannot.
BoosterType DrawBoosterType();
/// Up to `amount` different ones.
std::vector<BoosterType> DrawBoosterTypes(int amount);

}  // namespace sous
