/*
 * Counts what the player does and pays for claimed quests. A progress call first finishes a
 * start-up under way, then raises its counter in the player record, and for some kinds goes on to
 * evaluate the quests that depend on it. Queries answer false or an empty list while there is no
 * quest data. A claim pays through `DBMappingMain`, which reports unlocks back to this class, so
 * one claim can unlock further quests.
 */
#include "game/progress/quest_handler.h"

#include "game/analytics/analytic_manager.h"
#include "game/common/event_dispatcher.h"
#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

/// The counters, once any rollover that would wipe what is added to them is over.
UserGameData& Counters() {
  QuestHandler::FinishStartUp();
  return UserRecord().UserGameDB();
}

void Grant(const IQuestReward& reward) {
  // `type` and `subType` have no meaning of their own: `rewardType` decides which enum they are
  // cast to, so the cast must match the case.
  switch (reward.rewardType) {
    case RewardType::Currency:
      DBMappingMain::AddCurrency(static_cast<CurrencyType>(reward.type), reward.Amount);
      break;
    case RewardType::Booster:
      DBMappingMain::AddBooster(static_cast<BoosterType>(reward.type), reward.Amount);
      break;
    case RewardType::Character:
      DBMappingMain::UnlockCharacter(static_cast<CharacterType>(reward.type));
      break;
    case RewardType::CharacterSkin:
      DBMappingMain::UnlockCharacter(static_cast<CharacterType>(reward.type),
                                     static_cast<CharacterSkinType>(reward.subType));
      break;
    case RewardType::Recipe:
    case RewardType::None: break;
  }
}

}  // namespace

void QuestHandler::AddTotalGame() {
  RemoteRecord().SaveDailyTotalGameForAdBreak();
  Counters().AddTotalGame();
  CheckUnlockQuest(QuestItemType::TotalGame);
}

void QuestHandler::AddTotalWatchRewardAd() {
  Counters().AddWatchAd();
  CheckUnlockQuest(QuestItemType::WatchAd);
}

void QuestHandler::SwitchRecipe() {
  Counters().SwitchRecipe();
  CheckUnlockQuest(QuestItemType::UseRecipe);
}

void QuestHandler::AddTotalExchangeCurrency() {
  Counters().AddTotalExchangeCurrency();
  CheckUnlockQuest(QuestItemType::ExchangeCurrency);
}

void QuestHandler::AddTotalQuestCompleted() {
  Counters().AddTotalQuestCompleted();
  CheckUnlockQuest(QuestItemType::CompleteQuest);
}

void QuestHandler::UnlockCharacter() {
  Counters().AddTotalCharacterUnlocked();
  CheckUnlockQuest(QuestItemType::UnlockCharacter);
}

void QuestHandler::UnlockCharacterSkin() {
  Counters().AddTotalSkinPurchased();
  // `CheckUnlockQuest` evaluates nothing for purchases, so the skin quests need this direct call.
  // It saves only when it unlocks a quest.
  CheckUnlockPurchaseSkinQuests();
}

void QuestHandler::UnlockRecipeSkin() {
  Counters().AddTotalRecipeUnlocked();
  CheckUnlockQuest(QuestItemType::UnlockRecipe);
}

void QuestHandler::SpendBooster(BoosterType type) { Counters().AddBoosterUsed(type); }

void QuestHandler::AddTotalCustomer() { Counters().AddTotalCustomer(); }

void QuestHandler::AddComboX(int value) { Counters().AddComboX(value); }

void QuestHandler::AddTotalUseSkill() { Counters().AddTotalSkillUsed(); }

QuestList QuestHandler::GetQuests(QuestType type) {
  // The stored state is asked for first: that chooses the daily quests when the day has changed,
  // and without it there are no definitions to read either.
  if (!gameQuestData()) return {};
  return type == QuestType::AchievementQuest ? gameQuest()->GetAchievementQuests()
                                             : gameQuest()->GetDailyQuests();
}

bool QuestHandler::HasQuestUnlocked() {
  return gameQuestData() && gameQuestData()->HasQuestUnlocked();
}

bool QuestHandler::HasAchievementQuestUnlocked() {
  return gameQuestData() && gameQuestData()->HasAchievementQuestUnlocked();
}

bool QuestHandler::IsQuestUnlocked(const IQuest& quest) {
  return gameQuestData() && gameQuestData()->IsQuestUnlocked(quest);
}

bool QuestHandler::IsQuestCompleted(const IQuest& quest) {
  return gameQuestData() && gameQuestData()->IsQuestCompleted(quest);
}

bool QuestHandler::ClaimQuest(const IQuest& quest) {
  // Finishing the start-up may replace the definitions, and `quest` may be one of them.
  const std::shared_ptr<GameQuest> keptDefinitions = gameQuest();
  FinishStartUp();
  // The record must hold the quest as claimable and the current table must still define it. The
  // first test also proves that there is quest data, so the pointers used from here on are not
  // null.
  if (!IsQuestUnlocked(quest) || !gameQuest()->Defines(quest)) return false;

  // Taken before the claim changes the stored state.
  const auto rewards = gameQuestData()->GetQuestData(quest)->QuestRewards;
  // Recorded before anything is paid, so evaluations set off by the rewards find this quest
  // claimed.
  GameQuest::ClaimQuest(quest);
  // The claim itself counts: with two quests completed before, the counter becomes 3 and a quest
  // with a target of 3 is unlocked.
  AddTotalQuestCompleted();
  for (const IQuestReward& reward : rewards) Grant(reward);
  // The save inside `AddTotalQuestCompleted` came before the rewards, so this one writes them.
  UpdateGameQuestData();
  CheckUnlockQuest(QuestItemType::CompleteQuest);

  // Listeners are told last, when the rewards have been granted and saved.
  EventDispatcher::Push(EventId::OnQuestCompleted);
  AnalyticManager::LogClaimQuest(quest.QuestName);
  return true;
}

}  // namespace sous
