/*
 * Decides which quests have been reached. A table of rules gives a kind of quest up to two
 * measures, one for the daily list and one for the achievements. `Evaluate` finds the rule and
 * takes its measures, and `UnlockReached` unlocks the matching quests whose target is met. The
 * measures read stored progress, so a counter must be raised before its kind is evaluated; only
 * the customers of a single game are handed in. `CheckUnlockQuest` saves after evaluating, while
 * the single checks leave that to their caller unless the rule saves each unlock.
 */
#include <array>
#include <limits>

#include "engine/core/find.h"
#include "game/progress/quest_handler.h"
#include "game/progress/score_history_handler.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

using enum QuestItemType;

/// How far the player has come, to be compared with a quest's `Target`.
using Measure = float (*)();

// The counter is a template argument, so each measure is a plain function without state, which
// fits a `Measure` pointer and can stand in the constexpr table.
template <int UserGameData::* Counter>
float Lifetime() {
  return static_cast<float>(UserRecord().UserGameDB().*Counter);
}

template <int DailyUserData::* Counter>
float Today() {
  return static_cast<float>(UserRecord().UserGameDB().Today().*Counter);
}

/// A deed meets any target once it is done, and none before.
template <bool DailyUserData::* Flag>
float DoneToday() {
  constexpr float kBeyondAnyTarget = std::numeric_limits<float>::infinity();
  // Plain 1 and 0 would not do: a deed done would miss a target of 5, and one not done would meet
  // a target of 0.
  return UserRecord().UserGameDB().Today().*Flag ? kBeyondAnyTarget : -kBeyondAnyTarget;
}

float BestOfToday() { return static_cast<float>(ScoreHistoryHandler::GetToDayBestScore()); }

float BestOfAllTime() { return static_cast<float>(UserRecord().BestScore()); }

// The default filter, so that `UnlockReached` can call `applies` without testing it for null.
bool AnyQuest(const IQuest& /*quest*/) { return true; }

bool IsForOneGame(const IQuest& quest) {
  return quest.questCompleteType == QuestCompleteType::OneGame;
}

bool IsForSkins(const IQuest& quest) {
  return quest.GetPurchaseQuestType() == PurchaseQuestType::Skin;
}

/// Which quests of a kind are unlocked, and by what. A list without a measure is left alone.
struct Rule {
  QuestItemType kind{};
  Measure daily = nullptr;
  Measure achievement = nullptr;
  bool (*applies)(const IQuest&) = AnyQuest;
  // For kinds that are evaluated without a save afterwards, as `CheckUnlockPurchaseSkinQuests`
  // does.
  bool savesEachUnlock = false;
};

// `Evaluate` uses the first rule of a kind, so a second entry for the same kind would have no
// effect.
constexpr std::array kRules{
    Rule{.kind = BestScore, .daily = BestOfToday, .achievement = BestOfAllTime},
    Rule{.kind = TotalCustomer, .achievement = Lifetime<&UserGameData::TotalCustomer>},
    Rule{.kind = TotalCombo,
         .daily = Today<&DailyUserData::TotalCombo>,
         .achievement = Lifetime<&UserGameData::TotalCombo>},
    Rule{.kind = TotalGame,
         .daily = Today<&DailyUserData::TotalGame>,
         .achievement = Lifetime<&UserGameData::TotalGame>},
    Rule{.kind = UseBooster,
         .daily = Today<&DailyUserData::TotalBoosterUsed>,
         .achievement = Lifetime<&UserGameData::TotalBoosterUsed>},
    Rule{.kind = UseCharacterSkill, .achievement = Lifetime<&UserGameData::TotalSkillUsed>},
    Rule{.kind = UseRecipe, .achievement = DoneToday<&DailyUserData::IsSwitchedRecipe>},
    Rule{.kind = UnlockCharacter,
         .achievement = Lifetime<&UserGameData::TotalCharacter>,
         .savesEachUnlock = true},
    Rule{.kind = UnlockRecipe, .achievement = Lifetime<&UserGameData::TotalRecipeUnlocked>},
    Rule{.kind = PurchaseItem,
         .achievement = Lifetime<&UserGameData::TotalSkinPurchased>,
         .applies = IsForSkins,
         .savesEachUnlock = true},
    Rule{.kind = WatchAd,
         .daily = Today<&DailyUserData::TotalWatchAd>,
         .achievement = Lifetime<&UserGameData::TotalWatchAd>},
    Rule{.kind = Login, .achievement = Lifetime<&UserGameData::TotalLoginStreakDay>},
    Rule{.kind = CompleteQuest, .achievement = Lifetime<&UserGameData::TotalQuestCompleted>},
    Rule{.kind = Share, .achievement = DoneToday<&DailyUserData::Shared>},
    Rule{.kind = ExchangeCurrency, .daily = Today<&DailyUserData::TotalExchangeCurrency>},
};

/// Its measure is no stored counter: the game hands it in.
constexpr Rule kCustomersInOneGame{.kind = TotalCustomer, .applies = IsForOneGame};

void UnlockReached(const Rule& rule, QuestList GameQuest::* list, float progress) {
  // Without quest data there may be no definitions, and the loop would go through a null pointer.
  if (!QuestHandler::gameQuestData()) return;
  for (const auto& quest : *QuestHandler::gameQuest().*list) {
    if (quest->questItemType != rule.kind || !rule.applies(*quest)) continue;
    // Meeting the target exactly is enough: with a target of 20, a progress of 19 is passed over
    // and 20 unlocks.
    if (progress < quest->Target) continue;
    // The list holds every definition, also quests that were unlocked or claimed before and daily
    // ones not drawn today. None of these is filtered out here, so the stored state has to cope
    // with them.
    GameQuest::UnlockQuest(*quest);
    if (rule.savesEachUnlock) QuestHandler::UpdateGameQuestData();
  }
}

void Evaluate(QuestItemType kind) {
  const Rule* rule = FindFirst(kRules, &Rule::kind, kind);
  if (!rule) return;
  // Each list is compared with its own number: after 3 games today and 40 in all, `TotalGame`
  // holds daily targets against 3 and achievement targets against 40.
  if (rule->daily) UnlockReached(*rule, &GameQuest::ListDailyQuest, rule->daily());
  if (rule->achievement)
    UnlockReached(*rule, &GameQuest::ListAchievementQuest, rule->achievement());
}

}  // namespace

Task<> QuestHandler::CheckEndGameUnlockQuests() {
  for (const QuestItemType kind : {BestScore, TotalCustomer, TotalCombo, UseBooster}) {
    CheckUnlockQuest(kind);
    co_await EndOfFrame();
  }
  // Outside the loop, so that the task ends without waiting for one more frame.
  CheckUnlockQuest(UseCharacterSkill);
}

void QuestHandler::CheckUnlockQuest(QuestItemType type) {
  // The kind alone does not say what was bought.
  if (type != PurchaseItem) Evaluate(type);
  // Runs for every type, and also when nothing was unlocked, so that a counter raised just before
  // the call is written too.
  UpdateGameQuestData();
}

// Looks only at daily quests marked for one game, and makes no save of its own. The lifetime count
// for achievements is evaluated separately, through the table.
void QuestHandler::CheckCustomerInGameQuests(int totalCustomer) {
  UnlockReached(kCustomersInOneGame, &GameQuest::ListDailyQuest, static_cast<float>(totalCustomer));
}

void QuestHandler::CheckBestScoreQuests() { Evaluate(BestScore); }
void QuestHandler::OnCheckUnlockTotalCustomerQuests() { Evaluate(TotalCustomer); }
void QuestHandler::OnCheckUnlockTotalComboQuests() { Evaluate(TotalCombo); }
void QuestHandler::OnCheckUnlockTotalGameQuests() { Evaluate(TotalGame); }
void QuestHandler::CheckUnlockUseBoosterQuests() { Evaluate(UseBooster); }
void QuestHandler::OnCheckUseCharacterSkillQuests() { Evaluate(UseCharacterSkill); }
void QuestHandler::OnCheckSwitchRecipeQuests() { Evaluate(UseRecipe); }
// Qualified because inside the class the bare name means the static method `UnlockCharacter`,
// which hides the enumerator.
void QuestHandler::CheckUnlockCharacterQuests() { Evaluate(QuestItemType::UnlockCharacter); }
void QuestHandler::OnCheckUnlockRecipeQuests() { Evaluate(UnlockRecipe); }
void QuestHandler::CheckUnlockPurchaseSkinQuests() { Evaluate(PurchaseItem); }
void QuestHandler::OnCheckUnlockWatchAdQuests() { Evaluate(WatchAd); }
void QuestHandler::OnCheckLoginQuests() { Evaluate(Login); }
void QuestHandler::OnCheckQuestCompleteQuests() { Evaluate(CompleteQuest); }
void QuestHandler::OnCheckShareScoreQuests() { Evaluate(Share); }
void QuestHandler::OnCheckExchangeCurrencyQuests() { Evaluate(ExchangeCurrency); }

}  // namespace sous
