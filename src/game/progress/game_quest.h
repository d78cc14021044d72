#pragma once

#include <string_view>
#include <vector>

#include "game/records/quest.h"

namespace sous {

/// The quests of one reading of the mission table, and the lists that the quest popup shows.
class GameQuest {
 public:
  /// Reads the mission table. Throws `MissionTableError`.
  explicit GameQuest(std::string_view builtInName);
  explicit GameQuest(const std::vector<MissionData>& rows);

  /// On a new day picks that day's quests; every achievement gets its stored entry. Does not save.
  void ResetDailyQuest();

  static void UnlockQuest(const IQuest& quest);
  static void ClaimQuest(const IQuest& quest);
  /// Neither claimable nor claimed.
  static bool IsAvailable(const IQuest& quest);
  /// Whether the table has a quest of that id and type.
  bool Defines(const IQuest& quest) const;

  // Both lists are kept from their first use until the next `ResetDailyQuest`.

  /// Today's quests, in the order of the table.
  const QuestList& GetDailyQuests();
  /// The claimable ones, then the next to be reached of each kind.
  const QuestList& GetAchievementQuests();

  QuestList ListDailyQuest;
  QuestList ListAchievementQuest;

 private:
  QuestList DrawDailySet() const;

  QuestList CachedDailyQuests;
  QuestList CachedAchievementQuests;
};

}  // namespace sous
