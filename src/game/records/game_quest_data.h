#pragma once

#include <deque>
#include <string>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"
#include "game/records/quest.h"

namespace sous {

/// A reward as the quest's row shows it.
struct IQuestReward {
  RewardType rewardType = RewardType::None;
  int Amount = 0;
  /// The currency, booster, chef or recipe skin, as `rewardType` says.
  int type = 0;
  /// The skin of a chef-skin reward.
  int subType = 0;

  IQuestReward() = default;
  explicit IQuestReward(const QuestReward& reward);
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

  IQuestData() = default;
  /// A locked entry, with the rewards as the definition has drawn them.
  explicit IQuestData(const IQuest& quest);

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

  /// None for a quest without an entry, such as a daily one that is not among today's. A daily
  /// entry lasts until the next reset.
  IQuestData* GetQuestData(const IQuest& quest);
  const IQuestData* GetQuestData(const IQuest& quest) const;

  void UnlockQuest(const IQuest& quest);
  /// Does nothing unless the quest can be claimed.
  void ClaimQuest(const IQuest& quest);
  /// Whether it can be claimed.
  bool IsQuestUnlocked(const IQuest& quest) const;
  bool IsQuestCompleted(const IQuest& quest) const;
  bool HasAchievementQuestUnlocked() const;
  bool HasQuestUnlocked() const;

  /// On a new UTC date, replaces the daily entries by new ones for `dailyQuests`, whose rewards
  /// are drawn again. On any day, adds the entries that achievements lack.
  void ResetDailyQuest(const QuestList& achiveQuests, const QuestList& dailyQuests);
};
BOOST_DESCRIBE_STRUCT(GameQuestData, (), (DailyTime, ListDailyQuest, ListAchievementQuest))

}  // namespace sous
