#include "game/content/rewards/quest_setting.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/core/json_tagged.h"
#include "game/common/list_extensions.h"
#include "game/content/settings_table.h"

namespace sous {

void ReadJson(const JsonReader& reader, QuestAsset& quest) {
  ReadTagged<QuestDataSO, AnyCharacterSkinQuestSO, BoosterQuestSO, CharacterQuestSO,
             CharacterSkinQuestSO, ComboQuestSO, CustomerQuestSO, TotalComboQuestSO>(reader, quest);
}

void QuestSettingSO::Initialize() {
  for (const QuestAsset& quest : GameQuests) {
    if (quest->Active) DictQuest.try_emplace(quest->UniqueId, quest);
    AddQuestType(quest);
  }
}

void QuestSettingSO::AddQuestType(const QuestAsset& quest) {
  std::vector<QuestAsset>& quests = DictQuestType[quest->questType];
  if (std::ranges::count(quests, quest) == 0) quests.push_back(quest);
}

std::vector<QuestAsset> QuestSettingSO::GetQuests() const {
  return SelectSettings(GameQuests, [this](const QuestDataSO& quest) {
    return DictQuest.empty() ? quest.Active : GetQuestDataSO(quest.UniqueId).get() == &quest;
  });
}

QuestAsset QuestSettingSO::GetQuestDataSO(const std::string& id) const {
  if (const auto known = DictQuest.find(id); known != DictQuest.end()) return known->second;
  const auto found = std::ranges::find_if(GameQuests, [&id](const QuestAsset& quest) {
    return quest->Active && quest->UniqueId == id;
  });
  return found == GameQuests.end() ? nullptr : *found;
}

std::vector<QuestAsset> QuestSettingSO::TakeRandomQuests(int amount) const {
  const auto dailies = [this](DailyQuestType type) {
    return SelectSettings(
        GameQuests, [type](const QuestDataSO& quest) { return quest.dailyQuestType == type; });
  };
  std::vector<QuestAsset> quests = dailies(DailyQuestType::FixedQuest);
  std::vector<QuestAsset> pool = dailies(DailyQuestType::RandomQuest);
  std::ranges::copy(ListExtensions::ShuffleList(pool) | std::views::take(std::max(amount, 0)),
                    std::back_inserter(quests));
  return quests;
}

}  // namespace sous
