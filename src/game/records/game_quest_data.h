#pragma once

#include <deque>
#include <string>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"

namespace sous {

/// A reward as the quest's row shows it.
struct IQuestReward {
  RewardType rewardType = RewardType::None;
  int Amount = 0;
  /// The currency, booster, chef or recipe skin, as `rewardType` says.
  int type = 0;
  /// The skin of a chef-skin reward.
  int subType = 0;
};
BOOST_DESCRIBE_STRUCT(IQuestReward, (), (rewardType, Amount, type, subType))

/// What the player has done with one quest.
struct IQuestData {
  std::string UniqueId;
  bool IsUnlocked = false;
  /// Claimed.
  bool IsCompleted = false;
  /// Can be claimed again, while `ClaimAmount` lasts.
  bool IsLimited = false;
  std::deque<IQuestReward> QuestRewards;
  int ClaimAmount = 0;

  bool IsClaimable() const { return IsUnlocked && !IsCompleted; }
  void ClaimQuest();
  /// Makes a claimed quest with claims left a locked one again.
  void CheckLimitedQuest();
};
BOOST_DESCRIBE_STRUCT(IQuestData, (),
                      (UniqueId, IsUnlocked, IsCompleted, IsLimited, QuestRewards, ClaimAmount))

/// The quest state inside the player record. Nothing here saves.
struct GameQuestData {
  /// When the daily quests were last chosen; see `RenewDailyStamp`.
  std::string DailyTime;
  std::deque<IQuestData> ListDailyQuest;
  std::deque<IQuestData> ListAchievementQuest;

  bool HasAchievementQuestUnlocked() const;
  bool HasQuestUnlocked() const;
};
BOOST_DESCRIBE_STRUCT(GameQuestData, (), (DailyTime, ListDailyQuest, ListAchievementQuest))

}  // namespace sous
