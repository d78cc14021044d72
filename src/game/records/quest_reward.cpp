#include "game/records/quest_reward.h"

#include <algorithm>
#include <string>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/split.hpp>

#include "game/common/list_extensions.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

void AppendRewards(QuestRewardList& rewards, const std::string& lowerCaseItem) {
  const auto mentions = [&](std::string_view word) {
    return lowerCaseItem.find(word) != std::string::npos;
  };
  const int amount = std::max(UtilityManager::ParseIntFromString(lowerCaseItem), 0);

  if (mentions("gold") || mentions("silver")) {
    const auto currency = mentions("gold") ? CurrencyType::GoldCoin : CurrencyType::SilveCoin;
    rewards.push_back(std::make_shared<CurrencyReward>(currency, amount));
  }
  if (mentions("booster") && amount > 0) {
    const auto boosters = amount == 1 ? std::vector{DrawBoosterType()} : DrawBoosterTypes(amount);
    for (const BoosterType booster : boosters) {
      rewards.push_back(std::make_shared<BoosterReward>(booster, 1));
    }
  }
}

}  // namespace

QuestRewardList ParseQuestRewards(std::string_view text) {
  std::vector<std::string> items;
  boost::split(items, text, [](char letter) { return letter == ';'; });

  QuestRewardList rewards;
  for (const std::string& item : items) AppendRewards(rewards, boost::to_lower_copy(item));
  return rewards;
}

BoosterType DrawBoosterType() { return UtilityManager::GetRandomEnum<BoosterType>(); }

std::vector<BoosterType> DrawBoosterTypes(int amount) {
  std::vector types{BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen};
  ListExtensions::ShuffleList(types);
  types.resize(std::clamp(amount, 0, static_cast<int>(types.size())));
  return types;
}

}  // namespace sous
