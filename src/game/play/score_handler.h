#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace sous {

/// Shows the run's score, counting up to each new value.
class ScoreHandler : public VelmDB::Singleton<ScoreHandler> {
 public:
  /// A score is never shortened.
  static std::string FormatCurrency(int value, int minValue = 0);

  void SetTextValue(std::string text) const { tmpScoreValue->SetText(std::move(text)); }
  void PlayAddItemAnimation(int startValue, int endValue, float duration);
  void KillAnimationHUD() { std::exchange(animHUD, {}).Kill(); }
  /// A `startValue` of 0 counts from the value given last.
  void UpdateValueScore(int endValue, bool hasAnim, int startValue = 0);

  Ref<Text> tmpScoreValue;
  float durationAnim = 0.25f;

 private:
  int currentValue = 0;
  Tween animHUD;
};

}  // namespace sous
