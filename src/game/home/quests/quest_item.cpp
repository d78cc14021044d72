/*
 * Fills one quest row from a quest definition and a copy of its stored entry, then carries a claim
 * through to its effect and reload. `Initialize` picks the status from that data, and the status
 * in turn decides the card shown, the claim button and the row's place among its siblings. A claim
 * plays its effect in a routine of the row, which ends by initializing the row again with the same
 * quest.
 */
#include "game/home/quests/quest_item.h"

#include <cstddef>
#include <utility>

#include "game/audio/audio_controller.h"
#include "game/common/pools/pool_manager.h"
#include "game/home/quests/quest_popup.h"
#include "game/progress/quest_handler.h"

namespace sous {
namespace {

constexpr float kPauseBeforeEffect = 0.1f;
constexpr float kEffectTime = 1;

/// The quest's stored entry, if it has one. A daily quest with claims left can be earned again.
const IQuestData* ReopenEntry(const IQuest& quest) {
  GameQuestData* stored = QuestHandler::gameQuestData();
  IQuestData* entry = stored ? stored->GetQuestData(quest) : nullptr;
  if (entry && quest.questType == QuestType::DailyQuest) entry->CheckLimitedQuest();
  return entry;
}

/// The row may be back in the pool by then, and a quest left claimed would miss the next deed.
Task<> ReopenAfterEffect(std::shared_ptr<const IQuest> quest) {
  // Waits 0.1 + 1 = 1.1 seconds, as long as the row's own routine in `OnClaimQuest` takes.
  co_await Seconds(kPauseBeforeEffect + kEffectTime);
  ReopenEntry(*quest);
  QuestHandler::UpdateGameQuestData();
}

}  // namespace

void QuestItem::Initialize(std::shared_ptr<const IQuest> definition) {
  quest = std::move(definition);
  // Cleared first, or a reused row would keep the previous quest's copy when the new quest has no
  // entry.
  questData.reset();
  if (const IQuestData* entry = ReopenEntry(*quest)) questData = *entry;
  InitializeRewards();
  CheckQuestStatus();
  AddListeners();
}

void QuestItem::CheckCompletedQuest() {
  if (questItemStatus == QuestItemStatus::Claimed || questItemStatus == QuestItemStatus::Disabled) {
    GetNode().MoveToLastSibling();
  }
}

void QuestItem::InitializeRewards() {
  // A reload reaches this point with the last rewards still on the row, so they go back to the
  // pool before new ones are spawned.
  DeSpawn();
  RewardEffectParent->SetActive(false);
  for (const auto& effect : EffectItems) effect->Reset();
  if (!questData) return;

  for (const IQuestReward& reward : questData->QuestRewards) {
    QuestRewardItem& item =
        PoolManager::Spawn(PoolType::UI, QuestRewardItemPrefab, QuestRewardItemParent, true);
    item.Initialize(reward);
    item.GetNode().SetLocalScale(1);
    // The size before the append is this reward's index. With four effects, a fifth reward gets
    // index 4 and is shown without one.
    const std::size_t slot = ListRewardItem.size();
    if (slot < EffectItems.size()) EffectItems[slot]->Initialize(item);
    ListRewardItem.emplace_back(item);
  }
}

void QuestItem::CheckQuestStatus() {
  using enum QuestItemStatus;
  // The order matters: an inactive quest counts as disabled even if it was completed, and one
  // without an entry ends up locked.
  if (!quest->Active) {
    SwitchQuestStatus(Disabled);
  } else if (questData && questData->IsCompleted) {
    SwitchQuestStatus(Claimed);
  } else {
    SwitchQuestStatus(questData && questData->IsUnlocked ? Unlocked : Locked);
  }
}

void QuestItem::SwitchQuestStatus(QuestItemStatus status) {
  questItemStatus = status;
  OnUpdateQuestUI();
  if (status == QuestItemStatus::Unlocked) {
    // `OnClaimQuest` switches the button off, so a quest that can be claimed again needs it
    // switched back on.
    ClaimButton->SetInteractable(true);
    GetNode().MoveToFirstSibling();
  }
  CheckCompletedQuest();
}

void QuestItem::OnUpdateQuestUI() {
  QuestNameText->SetText(quest->QuestName);
  KindIcon->sprite = KindIcons[quest->questItemType];
  // The status value is the index into the looks, so Claimed picks entry 2.
  const Ref<Node> current = QuestGroup.at(static_cast<std::size_t>(questItemStatus));
  for (const Ref<Node>& look : QuestGroup) look->SetActive(look == current);
}

void QuestItem::AddListeners() {
  ClaimButton->onClick.Set({this, &QuestItem::ClaimQuest});
  GoButton->onClick.Set({this, &QuestItem::GoToQuest});
}

void QuestItem::ClaimQuest() {
  if (!QuestHandler::ClaimQuest(*quest)) return;
  AudioController::PlaySFX(SFXAudioType::ClaimReward);
  StartRoutine(OnClaimQuest());
  if (questData && questData->IsLimited) LaunchInApp(ReopenAfterEffect(quest));
}

Task<> QuestItem::OnClaimQuest() {
  ClaimButton->SetInteractable(false);
  co_await Seconds(kPauseBeforeEffect);
  RewardEffectParent->SetActive(true);
  for (const auto& effect : EffectItems) effect->DoEffect();
  co_await Seconds(kEffectTime);
  ReloadItem();
}

void QuestItem::GoToQuest() const { QuestPopup::GoToQuest(*quest); }

void QuestItem::DeSpawn() {
  // The list is emptied before the loop, so a second call, such as from `OnDisable`, returns
  // nothing twice.
  for (const auto& item : std::exchange(ListRewardItem, {})) {
    PoolManager::DeSpawn(PoolType::UI, item);
  }
}

}  // namespace sous
