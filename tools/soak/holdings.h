#pragma once

#include <string>

namespace sous {

/// What the player owns.
struct Holdings {
  int silver = 0;
  int gold = 0;
  long long boosters = 0;
  /// Chef skins, recipe books and freedom from advertisements.
  int unlocks = 0;

  /// By the records in memory. Throws when a balance or a stock is below zero.
  static Holdings Current();

  /// Coins have gone since then, and nothing has come for them.
  bool PaidForNothingSince(const Holdings& before) const;
  bool PaidSince(const Holdings& before) const {
    return silver < before.silver || gold < before.gold;
  }
  std::string Describe() const;

  bool operator==(const Holdings&) const = default;
};

/// Gives the player enough of both coins to buy everything many times, and some of each booster.
void MakeRich();

}  // namespace sous
