#pragma once

#include <array>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/home/quests/quest_item.h"
#include "game/ui/popups/popup_base.h"

namespace sous {

/// Today's quests on one tab and the achievements on the other.
class QuestPopup : public PopupBase {
 public:
  static constexpr int kDailyTab = 0;
  static constexpr int kAchievementTab = 1;

  static Ref<QuestPopup> Instance() { return InstanceSlot<QuestPopup>(); }
  /// Whatever the quest, the way to it is back through the home screen.
  static void GoToQuest(const IQuest& /*quest*/) { Instance()->ClosePopup(); }

  TemplateOf<QuestItem> QuestItemPrefab;
  Ref<Node> QuestItemParent;
  Ref<ScrollView> QuestScroll;
  std::array<Ref<Button>, 2> QuestTabButton;
  std::array<Ref<Node>, 2> QuestTabOn;
  /// On the achievement tab: there is something to claim behind it.
  Ref<Node> AchievementNote;
  Ref<Button> CloseButton;

 private:
  void OnCreate() override { InstanceSlot<QuestPopup>() = this; }
  void OnDisable() override { DeSpawn(); }
  void HandleBeforeShow() override;
  void HandleAfterHide() override;

  void AddEventListeners();
  void SwitchTab(int value);
  using PopupBase::Initialize;
  /// Builds the rows of the current tab anew.
  void Initialize();
  Task<> SpawnRows();
  /// Yesterday's daily quests go at midnight, also from a popup that is open.
  Task<> RefreshEachMidnight();
  void CheckAchievement() const;
  void CheckCompletedQuest() const;
  /// Also drops the rows that are still to come.
  void DeSpawn();
  void ClosePopup();

  QuestType CurrentQuestType = QuestType::DailyQuest;
  std::vector<Ref<QuestItem>> ListQuest;
  TaskHandle spawning;
  TaskHandle midnightRefresh;
};

}  // namespace sous
