#include "game/records/game_quest_data.h"

#include <algorithm>

namespace sous {

void IQuestData::ClaimQuest() {
  IsCompleted = true;
  if (IsLimited && ClaimAmount > 0) --ClaimAmount;
}

void IQuestData::CheckLimitedQuest() {
  if (!IsLimited || ClaimAmount <= 0 || !IsCompleted) return;
  IsUnlocked = false;
  IsCompleted = false;
}

bool GameQuestData::HasAchievementQuestUnlocked() const {
  return std::ranges::any_of(ListAchievementQuest, &IQuestData::IsClaimable);
}

bool GameQuestData::HasQuestUnlocked() const {
  return std::ranges::any_of(ListDailyQuest, &IQuestData::IsClaimable) ||
         HasAchievementQuestUnlocked();
}

}  // namespace sous
