/*
 * Sums up what the player owns from the records in memory, so that two such sums can be compared
 * to see whether coins went and whether something came for them. Each balance and stock must pass
 * a sign check on the way in. MakeRich goes the other way and adds to the player's coins and
 * boosters.
 */
#include "soak/holdings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "game/progress/db_mapping_main.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr int kFortune = 50'000;
constexpr int kBoosterSupply = 20;

int NotNegative(int amount) {
  if (amount < 0) throw std::runtime_error(fmt::format("a balance is {}", amount));
  return amount;
}

}  // namespace

Holdings Holdings::Current() {
  const UserDB& user = UserRecord();
  Holdings held{.silver = NotNegative(user.silveCoin), .gold = NotNegative(user.goldCoin)};
  for (const BoosterModel& booster : user.boosterMenu.boosterModels) {
    // The sum is wider than a single stock, so several full stocks cannot overflow it.
    held.boosters += NotNegative(booster.stockAmount);
  }
  for (const CharacterModel& chef : user.characterMenu.characterModels) {
    held.unlocks += std::ranges::count_if(chef.skinModels, &CharacterSkinModel::unlocked);
  }
  held.unlocks += std::ranges::count_if(user.recipeMenu.skinModels, &RecipeSkinModel::unlocked);
  held.unlocks += ShopRecord().IsRemovedAd() ? 1 : 0;
  return held;
}

// A gain in any field counts as goods, the other coin too: 100 silver that became 5 gold were
// exchanged, not lost.
bool Holdings::PaidForNothingSince(const Holdings& before) const {
  return PaidSince(before) && silver <= before.silver && gold <= before.gold &&
         boosters <= before.boosters && unlocks <= before.unlocks;
}

std::string Holdings::Describe() const {
  return fmt::format("{} silver, {} gold, {} boosters, {} unlocks", silver, gold, boosters,
                     unlocks);
}

void MakeRich() {
  DBMappingMain::AddCurrency(CurrencyType::SilveCoin, kFortune);
  DBMappingMain::AddCurrency(CurrencyType::GoldCoin, kFortune);
  for (const auto type : {BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen}) {
    DBMappingMain::AddBooster(type, kBoosterSupply);
  }
}

}  // namespace sous
