#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "game/common/game_enums.h"

// The values that can be configured remotely. Their numbers come from outside and may be anything.

namespace sous {

BOOST_DEFINE_ENUM_CLASS(AdBreakType, None, Time, TotalGame)
BOOST_DEFINE_ENUM_CLASS(FirebaseGameConfigType, None, Config_1, Config_2, Config_3)

struct AdBreakConfig {
  AdBreakType adBreakType = AdBreakType::Time;
  int FirstAdBreakTime = 30;
  /// Seconds or games between two breaks, as `adBreakType` says.
  int AdBreakTime = 60;
  CurrencyType currencyCostType = CurrencyType::GoldCoin;
  int SkipCost = 60;
  CurrencyType currencyBonusType = CurrencyType::SilveCoin;
  int AdBreakBonus = 50;
  int CountDownTime = 10;
  int BannerAdTime = 30;

  bool isActive() const { return adBreakType != AdBreakType::None; }
};
BOOST_DESCRIBE_STRUCT(AdBreakConfig, (),
                      (adBreakType, FirstAdBreakTime, AdBreakTime, currencyCostType, SkipCost,
                       currencyBonusType, AdBreakBonus, CountDownTime, BannerAdTime))

struct ActiveGameConfig {
  FirebaseGameConfigType firebaseGameConfigType = FirebaseGameConfigType::None;
};
BOOST_DESCRIBE_STRUCT(ActiveGameConfig, (), (firebaseGameConfigType))

struct FirebaseGameConfig {
  /// The score thresholds of the ranks.
  std::vector<int> ListScore;
};
BOOST_DESCRIBE_STRUCT(FirebaseGameConfig, (), (ListScore))

struct BoosterLimitConfig {
  int LimitBoosterUsed = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterLimitConfig, (), (LimitBoosterUsed))

}  // namespace sous
