#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "game/home/quests/quest_reward_item.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(QuestItemStatus, Locked, Unlocked, Claimed, Disabled)

/// One row of the quest popup. It finds its own place in the list: at the top while it can be
/// claimed, at the bottom once there is nothing more to get from it.
class QuestItem : public Component {
 public:
  void Initialize(std::shared_ptr<const IQuest> definition);
  void ReloadItem() { Initialize(quest); }
  void CheckCompletedQuest();

  Ref<Node> QuestRewardItemParent;
  Ref<Text> QuestNameText;
  Ref<Image> KindIcon;
  std::map<QuestItemType, Sprite> KindIcons;
  TemplateOf<QuestRewardItem> QuestRewardItemPrefab;
  Ref<Node> RewardEffectParent;
  /// The look of each status.
  std::array<Ref<Node>, kEnumCount<QuestItemStatus>> QuestGroup;
  /// Rewards beyond these do not float up.
  std::vector<Ref<QuestRewardEffectItem>> EffectItems;
  Ref<Button> ClaimButton;
  Ref<Button> GoButton;

 private:
  void OnDisable() override { DeSpawn(); }
  void InitializeRewards();
  void CheckQuestStatus();
  void SwitchQuestStatus(QuestItemStatus status);
  void OnUpdateQuestUI();
  void AddListeners();
  void ClaimQuest();
  Task<> OnClaimQuest();
  void GoToQuest() const;
  void DeSpawn();

  std::shared_ptr<const IQuest> quest;
  /// A copy, since a daily reset replaces the stored entry.
  std::optional<IQuestData> questData;
  QuestItemStatus questItemStatus = QuestItemStatus::Locked;
  std::vector<Ref<QuestRewardItem>> ListRewardItem;
};

}  // namespace sous
