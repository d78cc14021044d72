#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"
#include "game/common/quest_enums.h"
#include "game/records/quest_reward.h"

namespace sous {

/// One row of the mission table. The members are named as the columns are.
struct MissionData {
  std::string UniqueId;
  std::string QuestName;
  sous::QuestType QuestType{};
  sous::DailyQuestType DailyQuestType{};
  sous::QuestItemType QuestItemType{};
  sous::QuestCompleteType QuestCompleteType{};
  sous::QuestGroupType QuestGroupType{};
  bool Active = false;
  int Amount = 0;
  int Target = 0;
  std::string QuestRewards;
};
BOOST_DESCRIBE_STRUCT(MissionData, (),
                      (UniqueId, QuestName, QuestType, DailyQuestType, QuestItemType,
                       QuestCompleteType, QuestGroupType, Active, Amount, Target, QuestRewards))

/// What a quest asks and pays. What the player has done with it is stored in an `IQuestData`.
struct IQuest {
  explicit IQuest(const MissionData& row);
  virtual ~IQuest() = default;

  /// A new reading of `QuestRewardData`, with boosters of its own draw.
  QuestRewardList GetQuestRewards() const { return ParseQuestRewards(QuestRewardData); }
  void ResetQuestRewards();

  virtual BoosterType GetBoosterType() const { return BoosterType::Frozen; }
  virtual CharacterType GetCharacterType() const { return CharacterType::Celeste; }
  virtual CharacterSkinType GetCharacterSkinType() const { return CharacterSkinType::Skin1; }
  virtual QuestCompleteType GetQuestCompleteType() const { return QuestCompleteType::None; }
  virtual ComboEffectType GetComboEffectType() const { return ComboEffectType::ComboX; }
  virtual ComboXType GetComboXType() const { return ComboXType::X2; }
  virtual PurchaseQuestType GetPurchaseQuestType() const { return PurchaseQuestType::None; }

  std::string UniqueId;
  QuestType questType;
  DailyQuestType dailyQuestType;
  QuestItemType questItemType;
  QuestCompleteType questCompleteType;
  QuestGroupType questGroupType;
  /// A daily quest is active once it has been listed as one of today's.
  bool Active;
  std::string QuestName;
  std::string QuestDesc;
  /// How often a day a daily quest can be claimed, when that is more than its `Target`.
  int Amount;
  float Target;
  std::string QuestRewardData;
  QuestRewardList QuestRewards;
};

struct BoosterQuest : IQuest {
  BoosterQuest(const MissionData& row, BoosterType boosterType)
      : IQuest(row), boosterType(boosterType) {}

  BoosterType GetBoosterType() const override { return boosterType; }

  BoosterType boosterType;
};

struct PurchaseQuest : IQuest {
  PurchaseQuest(const MissionData& row, PurchaseQuestType purchaseQuestType)
      : IQuest(row), purchaseQuestType(purchaseQuestType) {}

  PurchaseQuestType GetPurchaseQuestType() const override { return purchaseQuestType; }

  PurchaseQuestType purchaseQuestType;
};

/// Definitions are shared, so that a row on the screen keeps its quest when the table is read anew.
using QuestList = std::vector<std::shared_ptr<IQuest>>;

}  // namespace sous
