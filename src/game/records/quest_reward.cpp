#include "game/records/quest_reward.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "game/common/list_extensions.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

/// What one item of a reward text asks for, before any booster is drawn.
struct RewardItem {
  explicit RewardItem(const std::string& item) {
    const std::string lowerCase = boost::to_lower_copy(item);
    const auto mentions = [&](std::string_view word) {
      return lowerCase.find(word) != std::string::npos;
    };
    amount = std::max(UtilityManager::ParseIntFromString(lowerCase), 0);
    if (mentions("gold") || mentions("silver")) {
      currency = mentions("gold") ? CurrencyType::GoldCoin : CurrencyType::SilveCoin;
    }
    boosters = mentions("booster") ? amount : 0;
  }

  bool GivesNothing() const { return !currency && boosters == 0; }

  int amount = 0;
  std::optional<CurrencyType> currency;
  int boosters = 0;
};

void AppendRewards(QuestRewardList& rewards, const RewardItem& item) {
  if (item.currency)
    rewards.push_back(std::make_shared<CurrencyReward>(*item.currency, item.amount));
  if (item.boosters > 0) {
    const auto boosters =
        item.boosters == 1 ? std::vector{DrawBoosterType()} : DrawBoosterTypes(item.boosters);
    for (const BoosterType booster : boosters) {
      rewards.push_back(std::make_shared<BoosterReward>(booster, 1));
    }
  }
}

std::vector<std::string> ItemsOf(std::string_view text) {
  std::vector<std::string> items;
  boost::split(items, text, [](char letter) { return letter == ';'; });
  return items;
}

}  // namespace

QuestRewardList ParseQuestRewards(std::string_view text) {
  QuestRewardList rewards;
  for (const std::string& item : ItemsOf(text)) AppendRewards(rewards, RewardItem(item));
  return rewards;
}

std::vector<std::string> RewardsGivingNothing(std::string_view text) {
  std::vector<std::string> nothing;
  for (std::string& item : ItemsOf(text)) {
    if (!boost::trim_copy(item).empty() && RewardItem(item).GivesNothing()) {
      nothing.push_back(std::move(item));
    }
  }
  return nothing;
}

BoosterType DrawBoosterType() { return UtilityManager::GetRandomEnum<BoosterType>(); }

std::vector<BoosterType> DrawBoosterTypes(int amount) {
  std::vector types{BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen};
  ListExtensions::ShuffleList(types);
  types.resize(std::clamp(amount, 0, static_cast<int>(types.size())));
  return types;
}

}  // namespace sous
