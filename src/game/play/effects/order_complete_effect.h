#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/play/effects/effect_player.h"

namespace sous {

/// A finished dish, which pops up over the board and flies to the order.
class OrderCompleteEffectItem : public Component {
 public:
  void Initialized(const EffectSO& record, DishType dishType);

  Ref<Image> DishImageIcon;

 private:
  void OnDestroy() override { completeDishCTS.Cancel(); }
  Task<> PlayIcon(CancellationToken token);

  const EffectSO* OrderCompleteSO = nullptr;
  float EffectTime = 0;
  Tween tween;
  CancellationSource completeDishCTS;
};

class OrderCompleteEffectController
    : public EffectPlayer<OrderCompleteEffectController, &EffectSOSetting::ListOrderDishEffectSO,
                          &EffectSO::GetOrderDishEffectType> {
 public:
  static const RecordMap& DictOrderEffect() { return Records(); }

  /// The dish appears once no combo banner is showing.
  static void ShowCompletedOrderEffect(OrderDishEffectType kind, DishType dishType);
  static void ShowRandonDishTypeOrderCompleteEffect();
  Rect EffectContainerRect() const { return EffectContainer->LocalRect(); }

  Ref<Node> EffectContainer;
  const OrderCompleteEffectSO* orderCompleteSO = nullptr;

 private:
  Task<> ShowDish(OrderDishEffectType kind, DishType dishType);

  /// The record used last.
  const EffectSO* completeEffectSO = nullptr;
};

}  // namespace sous
