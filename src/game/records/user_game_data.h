#pragma once

#include <deque>
#include <string>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"
#include "game/records/daily_stamp.h"

// The counters that quests measure. Nothing here saves: they go out with the player record.

namespace sous {

struct ComboX {
  ComboXType comboXType = ComboXType::X2;
  int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(ComboX, (), (comboXType, Amount))

struct BoosterUsed {
  BoosterType boosterType = BoosterType::RandomBooster;
  int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterUsed, (), (boosterType, Amount))

/// Today's counters.
struct DailyUserData {
  /// When they were last reset.
  std::string DailyTime;
  int TotalGame = 0;
  int TotalWatchAd = 0;
  int TotalCustomer = 0;
  int TotalBoosterUsed = 0;
  int TotalSkillUsed = 0;
  int TotalCombo = 0;
  bool Shared = false;
  bool IsSwitchedRecipe = false;
  int TotalExchangeCurrency = 0;
  std::deque<ComboX> ListComboX;
  std::deque<BoosterUsed> ListBoosterUsed;

  /// Starts afresh once the clock has reached a new UTC date, and answers whether it did.
  bool CheckDailyReset();

  void AddTotalGame();
  void AddWatchAd();
  void AddTotalCustomer();
  void AddTotalSkillUsed();
  void AddTotalExchangeCurrency();
  void AddBoosterUsed(BoosterType type);
  void AddComboX(ComboXType kind);
  void ShareScore() { Shared = true; }
  void SwitchRecipe() { IsSwitchedRecipe = true; }
};
BOOST_DESCRIBE_STRUCT(DailyUserData, (),
                      (DailyTime, TotalGame, TotalWatchAd, TotalCustomer, TotalBoosterUsed,
                       TotalSkillUsed, TotalCombo, Shared, IsSwitchedRecipe, TotalExchangeCurrency,
                       ListComboX, ListBoosterUsed))

/// The lifetime counters. Each step also counts for today, where today has such a counter.
struct UserGameData {
  /// The first start.
  std::string LoginTime;
  /// The latest start.
  std::string ReLoginTime;
  int TotalGame = 0;
  int TotalWatchAd = 0;
  int TotalCustomer = 0;
  int TotalBoosterUsed = 0;
  int TotalCombo = 0;
  int TotalSkinPurchased = 0;
  int TotalSkillUsed = 0;
  int TotalCharacter = 1;
  int TotalLoginStreakDay = 1;
  int TotalRecipeUnlocked = 1;
  int TotalQuestCompleted = 0;
  std::deque<ComboX> ListComboX;
  std::deque<BoosterUsed> ListBoosterUsed;
  /// Read and fed through `Today`.
  DailyUserData dailyUserData;
  /// Which day it is for the game; read through `DayTime`.
  DayClock dayClock;

  UserGameData();

  /// Today's counters. The day may have changed while the game ran: those of an earlier one start
  /// afresh first, whoever comes to them, and the new day counts for the login streak.
  DailyUserData& Today();
  /// Rolls today's counters over, then runs `ReLogin`.
  void CheckDailyReset();
  /// Carries the login streak on, or breaks it.
  void ReLogin();

  void AddTotalGame();
  void AddWatchAd();
  void AddTotalCustomer();
  void AddTotalSkillUsed();
  void AddTotalSkinPurchased();
  void AddTotalCharacterUnlocked();
  void AddTotalQuestCompleted();
  void AddTotalRecipeUnlocked();
  void AddTotalExchangeCurrency() { Today().AddTotalExchangeCurrency(); }
  void SwitchRecipe() { Today().SwitchRecipe(); }
  void AddBoosterUsed(BoosterType type);
  /// `count` is the multiplier on the combo banner: 2 is counted under X2.
  void AddComboX(int count);
  void AddComboX(ComboXType kind);

  int GetTotalComboX(ComboXType kind) const;
  int GetDailyTotalComboX(ComboXType kind) const;
};
BOOST_DESCRIBE_STRUCT(UserGameData, (),
                      (LoginTime, ReLoginTime, TotalGame, TotalWatchAd, TotalCustomer,
                       TotalBoosterUsed, TotalCombo, TotalSkinPurchased, TotalSkillUsed,
                       TotalCharacter, TotalLoginStreakDay, TotalRecipeUnlocked,
                       TotalQuestCompleted, ListComboX, ListBoosterUsed, dailyUserData, dayClock))

}  // namespace sous
