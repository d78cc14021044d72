#pragma once

#include "game/common/game_enums.h"

namespace sous {

/// The write path for changes that other screens must hear about, or that count for quests.
struct DBMappingMain {
  /// Both tell the coin counters, also when the amount is 0 or less and nothing changes.
  static void AddCurrency(CurrencyType type, int amount);
  static void SpendCurrency(CurrencyType type, int amount);
  /// Not a mere question: when the balance covers the amount, it is spent.
  [[nodiscard]] static bool CanSpendCurrency(CurrencyType type, int amount);

  static void AddBooster(BoosterType type, int amount);
  /// Counts as one use for the quests, whatever the amount.
  static void SpendBooster(BoosterType type, int amount);

  /// Unlocks the first skin that the catalogue lists for the chef.
  static void UnlockCharacter(CharacterType chef);
  static void UnlockCharacter(CharacterType chef, CharacterSkinType skin);
  static void UnlockRecipeSkin(RecipeSkinType skin);

  /// Pushing `StopAdServices` is left to the caller.
  static void RemoveAd();
};

}  // namespace sous
