#include "game/records/quest_reward.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "game/common/list_extensions.h"
#include "game/common/parse_number.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

/// Where a number may begin, written by a person: "1e99", "-500", ".5" and "+5" are numbers too.
constexpr std::string_view kNumberStarts = "+-.0123456789";

/// The number that begins an item as its writer meant it, such as "1e99" where the amount reads
/// only 1, or none. A word may follow it without a space, as in "100gold".
std::string_view WrittenNumber(std::string_view item) {
  const std::size_t start = std::min(item.find_first_not_of(' '), item.size());
  const std::string_view word = item.substr(start, item.find(' ', start) - start);
  if (word.find_first_of(kNumberStarts) != 0) return {};
  return word.substr(0, word.find_last_of("0123456789") + 1);
}

/// What one item of a reward text asks for, before any booster is drawn.
struct RewardItem {
  explicit RewardItem(const std::string& item) {
    const std::string lowerCase = boost::to_lower_copy(item);
    const auto mentions = [&](std::string_view word) {
      return lowerCase.find(word) != std::string::npos;
    };
    amount = std::max(UtilityManager::ParseIntFromString(lowerCase), 0);
    // The amount is read as the table has always read it, so a table that relies on that pays as
    // before; what its writer may have meant otherwise is only named.
    const std::string_view written = WrittenNumber(lowerCase);
    paysAsWritten = written.empty() || ParseNumber<int>(written) == amount;
    if (mentions("gold") || mentions("silver")) {
      currency = mentions("gold") ? CurrencyType::GoldCoin : CurrencyType::SilveCoin;
    }
    namesBoosters = mentions("booster");
    boosters = namesBoosters ? amount : 0;
  }

  /// Its word pays, but not its number, as "-500 silver" or "1e99 gold".
  bool HasUnpayableAmount() const { return !paysAsWritten && (currency || namesBoosters); }
  bool GivesNothing() const { return !currency && boosters == 0; }

  int amount = 0;
  bool paysAsWritten = true;
  std::optional<CurrencyType> currency;
  bool namesBoosters = false;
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

std::vector<RewardNotAsWritten> RewardsNotAsWritten(std::string_view text) {
  std::vector<RewardNotAsWritten> odd;
  for (std::string& item : ItemsOf(text)) {
    if (boost::trim_copy(item).empty()) continue;
    const RewardItem reward(item);
    if (reward.HasUnpayableAmount()) {
      odd.push_back({.item = std::move(item), .paidAmount = reward.amount});
    } else if (reward.GivesNothing()) {
      odd.push_back({.item = std::move(item)});
    }
  }
  return odd;
}

BoosterType DrawBoosterType() { return UtilityManager::GetRandomEnum<BoosterType>(); }

std::vector<BoosterType> DrawBoosterTypes(int amount) {
  std::vector types{BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen};
  ListExtensions::ShuffleList(types);
  types.resize(std::clamp(amount, 0, static_cast<int>(types.size())));
  return types;
}

}  // namespace sous
