/*
 * Builds a quest definition from a mission row and draws its rewards, which ResetQuestRewards can
 * draw again from the kept text.
 */
#include "game/records/quest.h"

namespace sous {

IQuest::IQuest(const MissionData& row)
    : UniqueId(row.UniqueId),
      questType(row.QuestType),
      dailyQuestType(row.DailyQuestType),
      questItemType(row.QuestItemType),
      questCompleteType(row.QuestCompleteType),
      questGroupType(row.QuestGroupType),
      Active(row.QuestType == QuestType::AchievementQuest),
      QuestName(row.QuestName),
      QuestDesc(row.QuestName),
      Amount(row.Amount),
      Target(static_cast<float>(row.Target)),
      QuestRewardData(row.QuestRewards),
      QuestRewards(ParseQuestRewards(row.QuestRewards)) {}

void IQuest::ResetQuestRewards() {
  // With no reward text, the present QuestRewards stay as they are.
  if (!QuestRewardData.empty()) QuestRewards = GetQuestRewards();
}

}  // namespace sous
