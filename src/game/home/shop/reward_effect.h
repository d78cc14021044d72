#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/content/shop/product.h"
#include "game/ui/kit/rising_reward.h"

namespace sous {

class ShopItem;

/// One icon of a `RewardEffectSpawner`.
class RewardEffectItem : public RisingReward {
 public:
  void Initialize(const RewardItemData& data) { Initialize(data.Icon, data.Amount); }
  void Initialize(Sprite icon, int amount);
  /// Does nothing for a slot without a reward.
  void DoEffect();
  void Reset() { Initialized = false; }

 private:
  Task<> RiseAndReset();
};

/// The rewards of a purchase, rising over its row.
class RewardEffectSpawner : public Component {
 public:
  /// Collects the rewards of the row's product and starts the show.
  void Initialize(const ShopItem& row);
  // A reward without a picture or an amount is skipped.
  void OnAddRewardData(RewardType type, int amount);
  void OnAddRewardData(Sprite icon, int amount);
  /// A reward beyond the last slot is not shown.
  void AddRewardData(std::size_t index, const RewardItemData& data);
  void DoEffect();

  Ref<Node> RectLayout;
  Ref<Node> RewardEffectParent;
  std::vector<Ref<RewardEffectItem>> ListRewardEffectItem;

 private:
  void OnDisable() override { ListRewardData.clear(); }
  Task<> ShowRewards();

  std::shared_ptr<const IProduct> product;
  std::vector<RewardItemData> ListRewardData;
};

}  // namespace sous
