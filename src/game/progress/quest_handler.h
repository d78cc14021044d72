#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/progress/game_quest.h"
#include "game/progress/mission_table.h"
#include "game/records/game_quest_data.h"

namespace sous {

/// The quest service: the one place where progress is counted, compared with the quests' targets
/// and paid for. Each home scene has one, whose start reads the mission table and rolls the day
/// over. Until the first has started, progress is counted but no quest is unlocked or claimed.
class QuestHandler : public SceneSingleton<QuestHandler> {
 public:
  /// The built-in text that is read when there is no table file.
  std::string MissionData{kMissionTableName};

  // Start-up. It takes about two seconds and goes on when the home scene is left.

  /// The latest start-up is over: the quests are today's, or there are none.
  static bool IsReady();
  /// Does at once what is left of a start-up that is under way, for whoever cannot wait.
  static void FinishStartUp();
  static void ResetDailyQuests();
  /// Saves the player record.
  static void UpdateGameQuestData();

  /// Both are none before the first start-up, and when the table could not be read. The stored
  /// state holds today's daily quests: asking for it chooses them when the day has changed.
  static std::shared_ptr<GameQuest> gameQuest();
  static GameQuestData* gameQuestData();

  // Progress. It always counts for the day that a start-up under way is about to begin.

  static void AddTotalGame();
  static void AddTotalWatchRewardAd();
  static void SwitchRecipe();
  static void AddTotalExchangeCurrency();
  static void AddTotalQuestCompleted();
  static void UnlockCharacter();
  static void UnlockCharacterSkin();
  static void UnlockRecipeSkin();

  // These only count, and are written with the next save of the player record.

  static void SpendBooster(BoosterType type);
  static void AddTotalCustomer();
  /// `value` is the number on the combo banner.
  static void AddComboX(int value);
  static void AddTotalUseSkill();

  // Queries and claims.

  /// What the popup lists on the tab of that type; nothing while there are no definitions.
  static QuestList GetQuests(QuestType type);
  static bool HasQuestUnlocked();
  static bool HasAchievementQuestUnlocked();
  /// Whether it can be claimed.
  static bool IsQuestUnlocked(const IQuest& quest);
  static bool IsQuestCompleted(const IQuest& quest);
  /// Pays the rewards of the quest's stored entry, which are those its row shows. Changes nothing
  /// and answers false unless the quest can be claimed.
  static bool ClaimQuest(const IQuest& quest);

  static BoosterType GetRandomBoosterType() { return DrawBoosterType(); }
  static std::vector<BoosterType> TakeRandomBoosterType(int amount) {
    return DrawBoosterTypes(amount);
  }

  // Evaluations. Each unlocks the quests of its kind whose target is reached.

  /// Evaluates what a game has counted, one kind a frame. Launch it in the app: the scene is
  /// ending.
  static Task<> CheckEndGameUnlockQuests();
  /// Evaluates one kind and saves.
  static void CheckUnlockQuest(QuestItemType type);

  static void CheckBestScoreQuests();
  static void OnCheckUnlockTotalCustomerQuests();
  /// `totalCustomer` is the number served in the current game.
  static void CheckCustomerInGameQuests(int totalCustomer);
  static void OnCheckUnlockTotalComboQuests();
  static void OnCheckUnlockTotalGameQuests();
  static void CheckUnlockUseBoosterQuests();
  static void OnCheckUseCharacterSkillQuests();
  static void OnCheckSwitchRecipeQuests();
  static void CheckUnlockCharacterQuests();
  static void OnCheckUnlockRecipeQuests();
  static void CheckUnlockPurchaseSkinQuests();
  static void OnCheckUnlockWatchAdQuests();
  static void OnCheckLoginQuests();
  static void OnCheckQuestCompleteQuests();
  static void OnCheckShareScoreQuests();
  static void OnCheckExchangeCurrencyQuests();

 private:
  void OnStart() override;
};

}  // namespace sous
