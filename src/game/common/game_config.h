#pragma once

namespace sous {

struct GameConfig {
  /// The score that fills the chef's power gauge.
  static constexpr int MaxPowerChef = 100;
  // The allowance that counts in a game is `FirebaseConfigDB::LimitBoosterUsed`.
  static constexpr int OverheatCanUse = 3;
  static constexpr int GodSlicewCanUse = 3;
  static constexpr int FrozenCanUse = 3;
  static constexpr int PremiumSilverBonus = 50;
  /// The moves that a freeze holds back the rows of.
  static constexpr int FrozenMoves = 2;
  /// In seconds.
  static constexpr int ReviveCountDownTime = 5;
};

}  // namespace sous
