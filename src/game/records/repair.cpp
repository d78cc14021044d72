#include "game/records/repair.h"

#include <algorithm>
#include <concepts>
#include <ranges>
#include <set>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "game/common/calendar.h"
#include "game/common/game_config.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

/// Far beyond any board, and small enough for sums of positions and sizes.
constexpr int kMostCells = 1000;

/// For a value in which every number, at any depth, is a count, an amount or a date.
template <class T>
void RaiseNegatives(T& value) {
  if constexpr (std::same_as<T, int>) {
    value = std::max(value, 0);
  } else if constexpr (DescribedClass<T>) {
    boost::mp11::mp_for_each<DescribedMembers<T>>(
        [&](auto member) { RaiseNegatives(value.*member.pointer); });
  } else if constexpr (std::ranges::range<T>) {
    for (auto& element : value) RaiseNegatives(element);
  }
}

/// Gives each enumerator that this game does not know the value it has in a new `T`.
template <DescribedClass T>
void ResetUnknownEnumerators(T& value) {
  const T fresh;
  boost::mp11::mp_for_each<DescribedMembers<T>>([&](auto member) {
    auto& field = value.*member.pointer;
    if constexpr (NamedEnum<std::remove_reference_t<decltype(field)>>) {
      if (!IsEnumMember(field)) field = fresh.*member.pointer;
    }
  });
}

template <NamedEnum E>
bool IsNumberOf(int number) {
  return IsEnumMember(static_cast<E>(number));
}

bool IsUnknownReward(const IQuestReward& reward) {
  switch (reward.rewardType) {
    case RewardType::None: return false;
    case RewardType::Currency: return !IsNumberOf<CurrencyType>(reward.type);
    case RewardType::Booster: return !IsNumberOf<BoosterType>(reward.type);
    case RewardType::Character:
    case RewardType::CharacterSkin:
      return !IsNumberOf<CharacterType>(reward.type) ||
             !IsNumberOf<CharacterSkinType>(reward.subType);
    case RewardType::Recipe: return !IsNumberOf<RecipeSkinType>(reward.type);
  }
  return true;
}

bool IsImpossibleBlock(const IngredientBoardDB& block) {
  const auto within = [](int cells, int least) { return cells >= least && cells <= kMostCells; };
  if (!within(block.gridPos.x, 0) || !within(block.gridPos.y, 0) || !within(block.size, 1)) {
    return true;
  }
  switch (block.blockType) {
    case BlockType::Ingredient:
      return block.ingredientType == IngredientType::None || !IsEnumMember(block.ingredientType);
    case BlockType::Booster: return !IsEnumMember(block.boosterType);
  }
  return true;
}

/// A date that cannot be read is damage: it becomes `anew`, and the text kept aside tells what it
/// was. An empty one is unset, as the game itself writes it.
void RepairDate(std::string& text, std::string_view anew) {
  if (!text.empty() && !ParseIsoText(text)) text = anew;
}

}  // namespace

void Repair(GameSettingDB& settings) {
  settings.SoundVolume = std::clamp(settings.SoundVolume, 0.0f, 1.0f);
  settings.MusicVolume = std::clamp(settings.MusicVolume, 0.0f, 1.0f);
}

void Repair(UserDB& user) {
  RaiseNegatives(user);
  ResetUnknownEnumerators(user.recipeMenu);
  ResetUnknownEnumerators(user.characterMenu);

  // Only the first entry of a tutorial is ever completed: a second would replay it at every start.
  std::set<int> seen;
  std::erase_if(user.tutorial.tutorialModels,
                [&](const TutorialModel& entry) { return !seen.insert(entry.tutorialId).second; });

  GameQuestData& quests = user.gameQuestData;
  for (auto* list : {&quests.ListDailyQuest, &quests.ListAchievementQuest}) {
    for (IQuestData& quest : *list) std::erase_if(quest.QuestRewards, IsUnknownReward);
  }

  const std::string now = ToIsoText(UtcNow());
  UserGameData& counters = user.userGameData;
  for (std::string* date : {&counters.LoginTime, &counters.ReLoginTime}) RepairDate(*date, now);
  // What a daily stamp dated cannot be told, so its day begins anew, as on a first start.
  for (std::string* date : {&counters.dailyUserData.DailyTime, &quests.DailyTime}) {
    RepairDate(*date, "");
  }
  // Without them, the clock is taken as it reads from the latest start on.
  for (std::string* date : {&counters.dayClock.LatestTime, &counters.dayClock.TimeBeforeLeap,
                            &counters.dayClock.LeapTakenBack}) {
    RepairDate(*date, "");
  }
}

void Repair(GameplayDB& run) {
  RaiseNegatives(run.currentScore);
  std::erase_if(run.boardDatas, IsImpossibleBlock);
  run.turnFreeze = std::clamp(run.turnFreeze, 0, GameConfig::FrozenMoves);
}

void Repair(ShopDB& shop) {
  RaiseNegatives(shop);
  ResetUnknownEnumerators(shop);
  // Without a date, the count is dated as in an older save.
  for (PurchaseDailyPack& pack : shop.ListDailyPack) RepairDate(pack.DailyTime, "");
}

void Repair(FirebaseConfigDB& remote) {
  RaiseNegatives(remote.ListDailyEvent);
  for (int* count :
       {&remote.LoginDay, &remote.ReLoginTimes, &remote.AdTotalGame, &remote.TotalAdBreak}) {
    RaiseNegatives(*count);
  }
  ResetUnknownEnumerators(remote.adBreakConfig);
  ResetUnknownEnumerators(remote.activeGameConfig);

  RepairDate(remote.InfiniteTimerDate, "");
  RepairDate(remote.LoginDate, ToLocalIsoText(LocalNow()));
  const std::string unset = ToIsoText(AdSessionTimeStore::kUnset);
  AdSessionTimeStore& sessions = remote.adSessionTimeStore;
  for (std::string* date : {&sessions.InterstialSessionDateTime, &sessions.BannerSessionDateTime}) {
    RepairDate(*date, unset);
  }
}

}  // namespace sous
