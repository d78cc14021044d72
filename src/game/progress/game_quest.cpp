/*
 * Splits the mission rows into daily and achievement definitions, and builds from them the lists
 * on display. The definitions stay in memory, while the quests drawn, unlocked and claimed are
 * kept in the player record, reached through `Stored`. A list on display is filtered when first
 * asked for and then cached, so an unlock or a claim does not change which quests it holds until
 * `ResetDailyQuest` clears it.
 */
#include "game/progress/game_quest.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <set>

#include "engine/core/find.h"
#include "game/common/list_extensions.h"
#include "game/progress/mission_table.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr std::size_t kRandomQuestsPerDay = 2;

GameQuestData& Stored() { return UserRecord().GameQuestDB(); }

std::shared_ptr<IQuest> MakeQuest(const MissionData& row) {
  // The search is case-sensitive and finds the word anywhere in the name. A purchase row without
  // it becomes a plain quest, with no purchase type set here.
  const bool buysSkin = row.QuestItemType == QuestItemType::PurchaseItem &&
                        row.QuestName.find("skin") != std::string::npos;
  if (buysSkin) return std::make_shared<PurchaseQuest>(row, PurchaseQuestType::Skin);
  return std::make_shared<IQuest>(row);
}

template <class Condition>
QuestList Select(const QuestList& quests, Condition condition) {
  QuestList selected;
  std::ranges::copy_if(quests, std::back_inserter(selected),
                       [&](const auto& quest) { return condition(*quest); });
  return selected;
}

}  // namespace

GameQuest::GameQuest(std::string_view builtInName) : GameQuest(ReadMissionTable(builtInName)) {}

GameQuest::GameQuest(const std::vector<MissionData>& rows) {
  for (const MissionData& row : rows) {
    if (row.QuestType == QuestType::DailyQuest) ListDailyQuest.push_back(MakeQuest(row));
    if (row.QuestType == QuestType::AchievementQuest)
      ListAchievementQuest.push_back(MakeQuest(row));
  }
}

void GameQuest::ResetDailyQuest() {
  Stored().ResetDailyQuest(ListAchievementQuest, DrawDailySet());
  // The cache shares its quest objects with `ListDailyQuest`, so the marks of the old day would
  // outlive the clearing of the cache.
  for (const auto& quest : CachedDailyQuests) quest->Active = false;
  CachedDailyQuests.clear();
  CachedAchievementQuests.clear();
}

void GameQuest::UnlockQuest(const IQuest& quest) { Stored().UnlockQuest(quest); }

void GameQuest::ClaimQuest(const IQuest& quest) { Stored().ClaimQuest(quest); }

bool GameQuest::IsAvailable(const IQuest& quest) {
  return !Stored().IsQuestUnlocked(quest) && !Stored().IsQuestCompleted(quest);
}

bool GameQuest::Defines(const IQuest& quest) const {
  const bool daily = quest.questType == QuestType::DailyQuest;
  return FindFirst(daily ? ListDailyQuest : ListAchievementQuest, &IQuest::UniqueId,
                   quest.UniqueId) != nullptr;
}

const QuestList& GameQuest::GetDailyQuests() {
  // An empty result is not remembered: as long as no daily quest has a stored entry, each call
  // filters again.
  if (!CachedDailyQuests.empty()) return CachedDailyQuests;

  // A daily quest is one of today's when the record holds an entry for it. Filtering the full
  // list, rather than reading the entries, keeps the table's order.
  CachedDailyQuests = Select(
      ListDailyQuest, [](const IQuest& quest) { return Stored().GetQuestData(quest) != nullptr; });
  for (const auto& quest : CachedDailyQuests) quest->Active = true;
  return CachedDailyQuests;
}

const QuestList& GameQuest::GetAchievementQuests() {
  if (!CachedAchievementQuests.empty()) return CachedAchievementQuests;

  CachedAchievementQuests = Select(
      ListAchievementQuest, [](const IQuest& quest) { return Stored().IsQuestUnlocked(quest); });

  const QuestList available = Select(ListAchievementQuest, IsAvailable);
  std::set<QuestItemType> kindsSeen;
  for (const auto& quest : ListAchievementQuest) {
    // The insertion fails for a kind met before, so each kind adds at most one quest. The first
    // available row stands for its kind, by table order and not by target: with rows for 10, 50
    // and 100, and the 10 claimed, the 50 is added.
    if (!kindsSeen.insert(quest->questItemType).second) continue;
    if (const auto* next = FindFirst(available, &IQuest::questItemType, quest->questItemType)) {
      CachedAchievementQuests.push_back(*next);
    }
  }
  return CachedAchievementQuests;
}

QuestList GameQuest::DrawDailySet() const {
  const auto chosenAs = [this](DailyQuestType type) {
    return Select(ListDailyQuest,
                  [type](const IQuest& quest) { return quest.dailyQuestType == type; });
  };
  QuestList set = chosenAs(DailyQuestType::FixedQuest);
  const QuestList random = chosenAs(DailyQuestType::RandomQuest);
  // Taking stops at the end of a shorter list, so a table with a single random quest adds just
  // that one to the fixed ones.
  std::ranges::copy(ListExtensions::Shuffle(random) | std::views::take(kRandomQuestsPerDay),
                    std::back_inserter(set));
  return set;
}

}  // namespace sous
