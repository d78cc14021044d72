#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/find.h"
#include "game/analytics/analytic_manager.h"
#include "game/app/peristent_mananger.h"
#include "game/app/services.h"
#include "game/progress/quest_handler.h"
#include "game/records/db_controller.h"
#include "game/records/stored_value.h"
#include "support/app_test.h"

namespace sous {

/// The game's services with an empty scene, in which a test can start the quest service.
class ProgressTest : public AppTest {
 protected:
  using Ids = std::vector<std::string>;

  ProgressTest() { StartServices(); }

  void RestartApp() {
    Restart();
    StartServices();
  }

  /// Replaces the shipped table by these lines.
  void UseTable(std::string_view lines) {
    device.content.files["missions.txt"] =
        "UniqueId,QuestName,QuestType,DailyQuestType,QuestItemType,QuestCompleteType,Amount,Target,"
        "QuestRewards\n" +
        std::string(lines);
  }

  /// What loading the home scene does to the quests, up to the service's start.
  void ArriveHome() {
    ReloadScene();
    Scene().AddChild("Quests").Add<QuestHandler>();
    Frames();
  }

  void SettleAtHome() {
    ArriveHome();
    ASSERT_TRUE(WaitUntil(QuestHandler::IsReady));
  }

  void EndGame() {
    LaunchInApp(QuestHandler::CheckEndGameUnlockQuests());
    ReloadScene();
    Wait(0.2f);
  }

  void PassDays(int days) { device.clock.SetUtc(device.clock.UtcNow() + std::chrono::days(days)); }

  static std::shared_ptr<IQuest> Quest(const std::string& id) {
    const auto quests = QuestHandler::gameQuest();
    const auto* daily = FindFirst(quests->ListDailyQuest, &IQuest::UniqueId, id);
    return *(daily ? daily : FindFirst(quests->ListAchievementQuest, &IQuest::UniqueId, id));
  }

  static Ids Listed(QuestType type) {
    Ids ids;
    for (const auto& quest : QuestHandler::GetQuests(type)) ids.push_back(quest->UniqueId);
    return ids;
  }

  static Ids Claimable(const UserDB& user = UserRecord()) {
    Ids ids;
    for (const auto* list :
         {&user.gameQuestData.ListDailyQuest, &user.gameQuestData.ListAchievementQuest}) {
      for (const IQuestData& entry : *list) {
        if (entry.IsClaimable()) ids.push_back(entry.UniqueId);
      }
    }
    return ids;
  }

  /// The player record as the store has it.
  static UserDB Saved() { return DBController::LoadDataByKey<UserDB>(DBKey::USER_DB).value(); }

 private:
  void StartServices() {
    World::Current().RegisterScene("Services", [](Node& scene) { BuildServices(scene, {}); });
    World::Current().RequestScene("Services");
    Frames();
    // Analytics alone, without the events of the advertisements.
    PeristentMananger::Instance()->GetNode().Destroy();
    AnalyticManager::Initialize();
    EXPECT_TRUE(WaitUntil(DBController::IsInitialized));
  }
};

}  // namespace sous
