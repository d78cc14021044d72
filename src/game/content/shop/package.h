#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/common/serializable_guid.h"
#include "game/content/rewards/reward_item.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(ConsumeType, Custom, Consumable, NoneConsumable, Infinite)
BOOST_DEFINE_ENUM_CLASS(FeatureType, None, TimeEnergy, RemoveAd)

/// One item inside a package.
struct PackageSO {
  virtual ~PackageSO() = default;
  virtual int GetPackageTime() const { return 0; }
  virtual RewardType GetRewardType() const { return RewardType::None; }
  virtual CurrencyType GetCurrencyType() const { return {}; }
  virtual BoosterType GetBoosterType() const { return {}; }
  virtual CharacterType GetCharacterType() const { return {}; }
  virtual CharacterSkinType GetCharacterSkinType() const { return {}; }
  virtual RecipeSkinType GetRecipeSkinType() const { return {}; }
  virtual Sprite GetIcon() const { return icon; }
  virtual RewardItemData GetRewardItemData() const { return {GetIcon(), amount}; }
  void Validate(const JsonReader& reader) const;

  SerializableGuid Id;
  ConsumeType consumeType{};
  /// RemoveAd makes the package remove advertisements.
  FeatureType featureType{};
  int index = 0;
  std::string Title;
  std::string Description;
  int amount = 0;
  int target = 0;
  Sprite icon;

 protected:
  PackageSO() = default;
};
BOOST_DESCRIBE_STRUCT(PackageSO, (),
                      (Id, consumeType, featureType, index, Title, Description, amount, target,
                       icon))

struct CurrencyPackSO : PackageSO {
  RewardType GetRewardType() const override { return RewardType::Currency; }
  CurrencyType GetCurrencyType() const override { return currencyType; }
  Sprite GetIcon() const override { return CurrencyIconOr(currencyType, icon); }

  CurrencyType currencyType{};
};
BOOST_DESCRIBE_STRUCT(CurrencyPackSO, (PackageSO), (currencyType))

struct BoosterPackSO : PackageSO {
  RewardType GetRewardType() const override { return RewardType::Booster; }
  BoosterType GetBoosterType() const override { return boosterType; }
  Sprite GetIcon() const override { return BoosterIconOr(boosterType, icon); }

  BoosterType boosterType{};
};
BOOST_DESCRIBE_STRUCT(BoosterPackSO, (PackageSO), (boosterType))

struct NoAdPackageSO : PackageSO {
  NoAdPackageSO() { featureType = FeatureType::RemoveAd; }
};
BOOST_DESCRIBE_STRUCT(NoAdPackageSO, (PackageSO), ())

void ReadJson(const JsonReader& reader, std::shared_ptr<const PackageSO>& item);

using PackageList = std::vector<std::shared_ptr<const PackageSO>>;

}  // namespace sous
