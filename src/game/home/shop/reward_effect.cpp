/*
 * Shows what a product holds as icons with amounts that rise and are then reset. Initialize clears
 * the slots, collects the rewards from the product or from the package lines of its row, and
 * starts a routine that fills the slots and then sets them off. Slots that got no reward stay
 * hidden.
 */
#include "game/home/shop/reward_effect.h"

#include <fmt/core.h>

#include "engine/core/scope_exit.h"
#include "game/common/utility_manager.h"
#include "game/content/so_container.h"
#include "game/home/shop/shop_item.h"

namespace sous {
namespace {

constexpr float kFillDelay = 0.1f;
constexpr float kRiseDelay = 0.1f;

Sprite RewardIcon(RewardType type, const IProduct& product) {
  switch (type) {
    case RewardType::None: break;
    case RewardType::Currency: return CurrencyIconOr(product.GetCurrencyType(), {});
    case RewardType::Booster: return BoosterIconOr(product.GetBoosterType(), {});
    case RewardType::Character: return ChefIconOr(product.GetCharacterType(), {});
    case RewardType::CharacterSkin:
      return ChefSkinIconOr(product.GetCharacterType(), product.GetCharacterSkinType(), {});
    case RewardType::Recipe: {
      // The lookup may find nothing, and then no picture is given; OnAddRewardData leaves out such
      // a reward.
      const auto* skin = SOContainer::RecipeMenuSO().GetRecipeSkinData(product.GetRecipeSkinType());
      return skin ? skin->skinSprite : Sprite();
    }
  }
  return {};
}

}  // namespace

void RewardEffectItem::Initialize(Sprite icon, int amount) {
  Hold(icon, fmt::format("x{}", amount));
}

void RewardEffectItem::DoEffect() {
  // The spawner calls all its slots, including those that were not filled.
  if (!Initialized) return;
  GetNode().SetActive(true);
  StartRoutine(RiseAndReset());
}

Task<> RewardEffectItem::RiseAndReset() {
  // Runs when the coroutine frame goes, so the slot is reset even if the routine is destroyed in
  // mid-rise.
  const ScopeExit reset([this] { Reset(); });
  co_await Rise();
}

void RewardEffectSpawner::Initialize(const ShopItem& row) {
  GetNode().SetActive(true);
  UtilityManager::SetPadding(*RectLayout, 0, 0, 0, 0);
  for (const Ref<RewardEffectItem>& slot : ListRewardEffectItem) {
    slot->Reset();
    slot->GetNode().SetActive(false);
  }
  // Must be set before rewards are added, because the overload that takes a type reads its picture
  // from this product.
  product = row.ItemProduct();

  using enum PackageProductType;
  switch (product->packageProductType) {
    case Currency:
    case Item:
    case Free: OnAddRewardData(product->GetRewardType(), product->Amount); break;
    case Package:
    case BoosterPack:
      for (const ShopItem::PackageItem& line : row.ListPackageItems()) {
        OnAddRewardData(line.Icon->sprite, line.Amount);
      }
      break;
    case RemoveAd:
    case Subscription: break;
  }
  if (!ListRewardData.empty()) StartRoutine(ShowRewards());
}

void RewardEffectSpawner::OnAddRewardData(RewardType type, int amount) {
  OnAddRewardData(RewardIcon(type, *product), amount);
}

void RewardEffectSpawner::OnAddRewardData(Sprite icon, int amount) {
  if (icon && amount > 0) ListRewardData.push_back({icon, amount});
}

void RewardEffectSpawner::AddRewardData(std::size_t index, const RewardItemData& data) {
  // Rewards beyond the number of slots are not shown.
  if (index < ListRewardEffectItem.size()) ListRewardEffectItem[index]->Initialize(data);
}

void RewardEffectSpawner::DoEffect() {
  for (const Ref<RewardEffectItem>& slot : ListRewardEffectItem) slot->DoEffect();
}

Task<> RewardEffectSpawner::ShowRewards() {
  co_await Seconds(kFillDelay);
  for (std::size_t i = 0; i < ListRewardData.size(); ++i) AddRewardData(i, ListRewardData[i]);
  // The slots set off about 0.2 seconds after Initialize: 0.1 before they are filled and 0.1
  // after.
  co_await Seconds(kRiseDelay);
  DoEffect();
}

}  // namespace sous
