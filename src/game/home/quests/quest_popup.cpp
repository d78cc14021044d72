/*
 * Shows the quests of the chosen tab as pooled rows and rebuilds them at each tab switch and each
 * UTC midnight. `HandleBeforeShow` finishes the quest start-up, wires the buttons, opens the daily
 * tab and launches the midnight loop; `HandleAfterHide` stops that loop and returns the rows. Each
 * rebuild goes through `Initialize`, which drops old rows and any spawning still under way before
 * it starts `SpawnRows`.
 */
#include "game/home/quests/quest_popup.h"

#include <utility>

#include "game/audio/audio_controller.h"
#include "game/common/pools/pool_manager.h"
#include "game/common/utc_midnight.h"
#include "game/progress/quest_handler.h"

namespace sous {

void QuestPopup::HandleBeforeShow() {
  // Or a player who is quick would be shown no quests, or yesterday's.
  QuestHandler::FinishStartUp();
  AddEventListeners();
  midnightRefresh = Launch(RefreshEachMidnight());
}

void QuestPopup::HandleAfterHide() {
  midnightRefresh.Stop();
  RegisterEventButton(CloseButton);
  for (const auto& button : QuestTabButton) RegisterEventButton(button);
  DeSpawn();
}

void QuestPopup::AddEventListeners() {
  RegisterEventButton(CloseButton, {this, &QuestPopup::ClosePopup});
  for (const int tab : {kDailyTab, kAchievementTab}) {
    RegisterEventButton(QuestTabButton[tab], {this, [this, tab] { SwitchTab(tab); }});
  }
  SwitchTab(kDailyTab);
}

void QuestPopup::SwitchTab(int value) {
  AudioController::PlayClick();
  for (const int tab : {kDailyTab, kAchievementTab}) QuestTabOn[tab]->SetActive(tab == value);
  if (value == kDailyTab) {
    CheckAchievement();
    CurrentQuestType = QuestType::DailyQuest;
  } else {
    // The note points to this tab, so it is hidden once the tab is open.
    AchievementNote->SetActive(false);
    CurrentQuestType = QuestType::AchievementQuest;
  }
  Initialize();
}

void QuestPopup::Initialize() {
  DeSpawn();
  QuestScroll->ScrollTo(0);
  spawning = StartRoutine(SpawnRows());
}

Task<> QuestPopup::SpawnRows() {
  co_await EndOfFrame();
  for (const auto& quest : QuestHandler::GetQuests(CurrentQuestType)) {
    QuestItem& row = PoolManager::Spawn(PoolType::UI, QuestItemPrefab, QuestItemParent, true);
    row.Initialize(quest);
    row.GetNode().SetLocalScale(1);
    ListQuest.emplace_back(row);
  }
  co_await EndOfFrame();
  // Rows place themselves while the list is still growing, so a claimed row that moved to the end
  // early may have later rows behind it. This second pass runs once they all exist.
  CheckCompletedQuest();
}

Task<> QuestPopup::RefreshEachMidnight() {
  // Has no end of its own; `HandleAfterHide` stops it through `midnightRefresh`.
  for (;;) {
    co_await UtcMidnight();
    Initialize();
  }
}

void QuestPopup::CheckAchievement() const {
  AchievementNote->SetActive(QuestHandler::HasAchievementQuestUnlocked());
}

void QuestPopup::CheckCompletedQuest() const {
  for (const auto& row : ListQuest) row->CheckCompletedQuest();
}

void QuestPopup::DeSpawn() {
  // Stopped before the list is emptied, or the routine could go on adding rows of the old tab.
  spawning.Stop();
  for (const auto& row : std::exchange(ListQuest, {})) PoolManager::DeSpawn(PoolType::UI, row);
}

void QuestPopup::ClosePopup() {
  AudioController::PlayClick();
  PopupClosesItself();
}

}  // namespace sous
