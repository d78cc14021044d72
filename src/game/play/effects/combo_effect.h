#pragma once

#include "engine/draw/particle_system.h"
#include "engine/ui/text.h"
#include "game/play/effects/effect_player.h"

namespace sous {

/// The combo banner: the count and a word of praise.
class ComboEffectItem : public Component {
 public:
  /// A value of 0 or less shows the record's own count.
  void Initialized(const ComboEffectSO& record, int value, Vec2 position);

  Ref<ParticleSystem> particleEffect;
  Ref<Text> TextXComboTMP;
  Ref<Text> TextComboEffectTMP;

 private:
  Task<> PlayBanner();
  Task<> PlayPraise();

  const ComboEffectSO* comboEffectSO = nullptr;
};

class ComboEffectHandler
    : public EffectPlayer<ComboEffectHandler, &EffectSOSetting::ListComboEffectSO,
                          &EffectSO::GetComboEffectType> {
 public:
  static const RecordMap& DictComboEffect() { return Records(); }
  /// Until the last of several overlapping banners has gone.
  static bool IsComboEffectShowing() { return HasInstance() && Instance()->bannersShowing > 0; }

  /// Shows a banner at a world position, and counts the combo for the quests.
  static void SpawnComboEffect(ComboEffectType kind, int value, Vec2 position);
  static void ShowComboX2() { SpawnComboEffect(ComboEffectType::ComboX, 2, {}); }
  static void ShowComboX4() { SpawnComboEffect(ComboEffectType::ComboX, 4, {}); }

  Ref<Node> ComboEffectContainer;

 private:
  Task<> ShowBanner(ComboEffectType kind, int value, Vec2 position);

  int bannersShowing = 0;
};

}  // namespace sous
