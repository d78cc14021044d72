/*
 * Defines the effect records and the lists that hold them. Each derived record overrides one kind
 * getter with its own field, so code that holds a base pointer can ask for a kind without a cast.
 * Records are shared as pointers to const, so their holders read them but do not change them
 * through the list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/scene/template.h"
#include "game/common/game_enums.h"

namespace sous {

// None comes first in these enums and so has the value 0, which is what a value-initialised field
// starts with.
BOOST_DEFINE_ENUM_CLASS(EffectType, None, ComboEffect, OrderDishEffect, GameplayEffect)
BOOST_DEFINE_ENUM_CLASS(OrderDishEffectType, None, OrderCompleteEffect, OrderSpecialEffect)
BOOST_DEFINE_ENUM_CLASS(GameplayEffectType, None, ClearFullRowEffect)

/// An effect record. It has a kind for one of the three effect players, and None for the others.
struct EffectSO {
  virtual ~EffectSO() = default;
  virtual ComboEffectType GetComboEffectType() const { return ComboEffectType::None; }
  virtual OrderDishEffectType GetOrderDishEffectType() const { return OrderDishEffectType::None; }
  virtual GameplayEffectType GetGameplayEffectType() const { return GameplayEffectType::None; }
  // Overrides replace this check, so they must call it to keep the rules on time and template.
  virtual void Validate(const JsonReader& reader) const;

  EffectType effectType{};
  /// In seconds.
  float EffectTime = 0;
  bool Active = true;
  Template Prefab;
};
BOOST_DESCRIBE_STRUCT(EffectSO, (), (effectType, EffectTime, Active, Prefab))

struct ComboEffectSO : EffectSO {
  struct ComboInfo {
    // The combo length that this text belongs to; it must match exactly, so an entry for 3 does
    // not serve 4.
    int xCombo = 0;
    std::string comboText;
    BOOST_DESCRIBE_CLASS(ComboInfo, (), (xCombo, comboText), (), ())
  };

  ComboEffectType GetComboEffectType() const override { return comboEffectType; }
  /// The praise for a combo of that length; never blank.
  std::string GetComboText(int value) const;

  ComboEffectType comboEffectType{};
  /// The count shown when none is given.
  int XValue = 0;
  std::vector<ComboInfo> comboInfos;
};
// Naming EffectSO as a base lets reflection reach the inherited fields as well.
BOOST_DESCRIBE_STRUCT(ComboEffectSO, (EffectSO), (comboEffectType, XValue, comboInfos))

struct OrderCompleteEffectSO : EffectSO {
  OrderDishEffectType GetOrderDishEffectType() const override { return orderDishEffectType; }
  void Validate(const JsonReader& reader) const override;

  OrderDishEffectType orderDishEffectType{};
};
BOOST_DESCRIBE_STRUCT(OrderCompleteEffectSO, (EffectSO), (orderDishEffectType))

struct GameplayEffectSO : EffectSO {
  GameplayEffectType GetGameplayEffectType() const override { return gameplayEffectType; }

  GameplayEffectType gameplayEffectType{};
};
BOOST_DESCRIBE_STRUCT(GameplayEffectSO, (EffectSO), (gameplayEffectType))

void ReadJson(const JsonReader& reader, std::shared_ptr<const EffectSO>& effect);

using EffectList = std::vector<std::shared_ptr<const EffectSO>>;

struct EffectSOSetting {
  // The three lists share one element type, so the list itself does not fix which derived record
  // an entry is.
  EffectList ListComboEffectSO;
  EffectList ListOrderDishEffectSO;
  EffectList ListGameplayEffectSO;
};
BOOST_DESCRIBE_STRUCT(EffectSOSetting, (),
                      (ListComboEffectSO, ListOrderDishEffectSO, ListGameplayEffectSO))

}  // namespace sous
