#include "game/records/user_game_data.h"

#include <utility>

#include "game/common/calendar.h"
#include "game/records/daily_stamp.h"
#include "game/records/entries.h"

namespace sous {
namespace {

constexpr int kShortestCombo = 2;

}  // namespace

bool DailyUserData::CheckDailyReset() {
  if (!RenewDailyStamp(DailyTime)) return false;
  *this = {.DailyTime = std::move(DailyTime)};
  return true;
}

void DailyUserData::AddTotalGame() { AddSaturating(TotalGame); }

void DailyUserData::AddWatchAd() { AddSaturating(TotalWatchAd); }

void DailyUserData::AddTotalCustomer() { AddSaturating(TotalCustomer); }

void DailyUserData::AddTotalSkillUsed() { AddSaturating(TotalSkillUsed); }

void DailyUserData::AddTotalExchangeCurrency() { AddSaturating(TotalExchangeCurrency); }

void DailyUserData::AddBoosterUsed(BoosterType type) {
  AddSaturating(TotalBoosterUsed);
  CountUnder(ListBoosterUsed, &BoosterUsed::boosterType, type);
}

void DailyUserData::AddComboX(ComboXType kind) {
  AddSaturating(TotalCombo);
  CountUnder(ListComboX, &ComboX::comboXType, kind);
}

UserGameData::UserGameData() : LoginTime(ToIsoText(UtcNow())), ReLoginTime(LoginTime) {}

DailyUserData& UserGameData::Today() {
  // A day that begins while the game runs counts for the streak as a start on it would.
  if (dailyUserData.CheckDailyReset()) ReLogin();
  return dailyUserData;
}

void UserGameData::CheckDailyReset() {
  dailyUserData.CheckDailyReset();
  ReLogin();
}

void UserGameData::ReLogin() {
  const DateTime now = DayTime();
  const DateTime first = ParseIsoText(LoginTime).value_or(now);
  const DateTime latest = ParseIsoText(ReLoginTime).value_or(now);
  // Until a start after the first has been counted, both are the same time. A latest start before
  // the first is one counted before the first was stamped anew, and the streak goes on from it; one
  // after the game's time was left by a clock that leapt ahead, and its day has passed unseen.
  if (latest != first) {
    const int days = DaysBetween(latest, now);
    if (days == 1) AddSaturating(TotalLoginStreakDay);
    if (days > 1) TotalLoginStreakDay = 1;
  } else if (now <= first) {
    return;
  }
  ReLoginTime = ToIsoText(now);
}

void UserGameData::AddTotalGame() {
  AddSaturating(TotalGame);
  Today().AddTotalGame();
}

void UserGameData::AddWatchAd() {
  AddSaturating(TotalWatchAd);
  Today().AddWatchAd();
}

void UserGameData::AddTotalCustomer() {
  AddSaturating(TotalCustomer);
  Today().AddTotalCustomer();
}

void UserGameData::AddTotalSkillUsed() {
  AddSaturating(TotalSkillUsed);
  Today().AddTotalSkillUsed();
}

void UserGameData::AddTotalSkinPurchased() { AddSaturating(TotalSkinPurchased); }

void UserGameData::AddTotalCharacterUnlocked() { AddSaturating(TotalCharacter); }

void UserGameData::AddTotalQuestCompleted() { AddSaturating(TotalQuestCompleted); }

void UserGameData::AddTotalRecipeUnlocked() { AddSaturating(TotalRecipeUnlocked); }

void UserGameData::AddBoosterUsed(BoosterType type) {
  AddSaturating(TotalBoosterUsed);
  CountUnder(ListBoosterUsed, &BoosterUsed::boosterType, type);
  Today().AddBoosterUsed(type);
}

void UserGameData::AddComboX(int count) {
  AddComboX(static_cast<ComboXType>(count - kShortestCombo));
}

void UserGameData::AddComboX(ComboXType kind) {
  AddSaturating(TotalCombo);
  CountUnder(ListComboX, &ComboX::comboXType, kind);
  Today().AddComboX(kind);
}

int UserGameData::GetTotalComboX(ComboXType kind) const {
  return AmountUnder(ListComboX, &ComboX::comboXType, kind);
}

int UserGameData::GetDailyTotalComboX(ComboXType kind) const {
  if (!IsStampOfCurrentDay(dailyUserData.DailyTime)) return 0;
  return AmountUnder(dailyUserData.ListComboX, &ComboX::comboXType, kind);
}

}  // namespace sous
