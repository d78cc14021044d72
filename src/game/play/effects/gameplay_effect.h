#pragma once

#include "game/play/effects/effect_player.h"

namespace sous {

/// The burst over a cleared row. It plays by itself whenever it is shown.
class GameplayEffectItem : public Component {};

class GameplayEffectHandler
    : public EffectPlayer<GameplayEffectHandler, &EffectSOSetting::ListGameplayEffectSO,
                          &EffectSO::GetGameplayEffectType> {
 public:
  static const RecordMap& DictGameplayEffect() { return Records(); }

  /// Shows the effect at a world position for `duration` seconds.
  static void SpawnGameplayEffect(GameplayEffectType kind, Vec2 position, float duration);
  static void ShowTest();

  Ref<Node> GameplayEffectContainer;
};

}  // namespace sous
