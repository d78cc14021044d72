/*
 * Tracks what the player has unlocked and claimed, in one list of entries for daily quests and one
 * for the rest. ResetDailyQuest fills the lists, and the methods that take a quest find its entry
 * by UniqueId through FindEntry. An entry goes from locked to unlocked to claimed, and
 * CheckLimitedQuest sends a limited one back to locked while claims are left.
 */
#include "game/records/game_quest_data.h"

#include <algorithm>

#include "engine/core/find.h"
#include "game/records/daily_stamp.h"

namespace sous {
namespace {

template <class State>
auto* FindEntry(State& state, const IQuest& quest) {
  // Every type but DailyQuest searches the achievement list, so UnlockQuest has to rule out None
  // itself.
  const bool daily = quest.questType == QuestType::DailyQuest;
  return FindFirst(daily ? state.ListDailyQuest : state.ListAchievementQuest, &IQuestData::UniqueId,
                   quest.UniqueId);
}

}  // namespace

IQuestReward::IQuestReward(const QuestReward& reward)
    : rewardType(reward.rewardType), Amount(reward.Amount) {
  switch (rewardType) {
    case RewardType::Currency: type = static_cast<int>(reward.GetCurrencyType()); break;
    case RewardType::Booster: type = static_cast<int>(reward.GetBoosterType()); break;
    case RewardType::Character: type = static_cast<int>(reward.GetCharacterType()); break;
    case RewardType::CharacterSkin:
      type = static_cast<int>(reward.GetCharacterType());
      subType = static_cast<int>(reward.GetCharacterSkinType());
      break;
    case RewardType::Recipe: type = static_cast<int>(reward.GetRecipeSkinType()); break;
    case RewardType::None: break;
  }
}

// IsLimited has to stay declared before ClaimAmount, whose initializer reads it. With Amount 3 and
// Target 1 the quest is limited to 3 claims; with Amount 1 and Target 1 it is not limited and
// ClaimAmount is 0.
IQuestData::IQuestData(const IQuest& quest)
    : UniqueId(quest.UniqueId),
      IsLimited(quest.Amount > 0 && quest.Target < static_cast<float>(quest.Amount)),
      ClaimAmount(IsLimited ? quest.Amount : 0) {
  for (const auto& reward : quest.QuestRewards) QuestRewards.emplace_back(*reward);
}

void IQuestData::ClaimQuest() {
  IsCompleted = true;
  if (IsLimited && ClaimAmount > 0) --ClaimAmount;
}

void IQuestData::CheckLimitedQuest() {
  // With ClaimAmount 2, the first claim leaves 1 and the quest is locked again here; the second
  // leaves 0, so it stays completed.
  if (!IsLimited || ClaimAmount <= 0 || !IsCompleted) return;
  IsUnlocked = false;
  IsCompleted = false;
}

IQuestData* GameQuestData::GetQuestData(const IQuest& quest) { return FindEntry(*this, quest); }

const IQuestData* GameQuestData::GetQuestData(const IQuest& quest) const {
  return FindEntry(*this, quest);
}

void GameQuestData::UnlockQuest(const IQuest& quest) {
  IQuestData* entry = GetQuestData(quest);
  if (entry && quest.questType != QuestType::None) entry->IsUnlocked = true;
}

void GameQuestData::ClaimQuest(const IQuest& quest) {
  if (IsQuestUnlocked(quest)) GetQuestData(quest)->ClaimQuest();
}

bool GameQuestData::IsQuestUnlocked(const IQuest& quest) const {
  const IQuestData* entry = GetQuestData(quest);
  return entry && entry->IsClaimable();
}

bool GameQuestData::IsQuestCompleted(const IQuest& quest) const {
  const IQuestData* entry = GetQuestData(quest);
  return entry && entry->IsCompleted;
}

bool GameQuestData::HasAchievementQuestUnlocked() const {
  return std::ranges::any_of(ListAchievementQuest, &IQuestData::IsClaimable);
}

bool GameQuestData::HasQuestUnlocked() const {
  return std::ranges::any_of(ListDailyQuest, &IQuestData::IsClaimable) ||
         HasAchievementQuestUnlocked();
}

void GameQuestData::ResetDailyQuest(const QuestList& achiveQuests, const QuestList& dailyQuests) {
  if (RenewDailyStamp(DailyTime)) {
    ListDailyQuest.clear();
    for (const auto& quest : dailyQuests) {
      // The draw has to come before the entry is built, as the entry takes the QuestRewards as
      // they stand then.
      quest->ResetQuestRewards();
      ListDailyQuest.emplace_back(*quest);
    }
  }
  // Entries outlive their rows in the table, so equal numbers do not mean that none is missing.
  for (const auto& quest : achiveQuests) {
    if (!GetQuestData(*quest)) ListAchievementQuest.emplace_back(*quest);
  }
}

}  // namespace sous
