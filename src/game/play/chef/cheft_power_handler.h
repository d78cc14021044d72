#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_config.h"

namespace sous {

/// The chef's power gauge.
class CheftPowerHandler : public Component {
 public:
  void Initialize() { ResetPower(); }
  void ResetPower();
  /// Tells `onCharged` whether the gauge is full.
  void AddPower(int points, const Callback<bool>& onCharged = {});

  /// It may pass `PowerScore`.
  int Score() const { return score; }
  bool EnoughPower() const { return score >= PowerScore; }

  Ref<Node> gobjFullPowerEfx;
  Ref<Image> PowerFillBar;
  Ref<Text> PowerText;
  /// The hint at the first full gauge of an installation.
  Ref<Node> TutorialPanel;
  /// The score that fills the gauge.
  int PowerScore = GameConfig::MaxPowerChef;

 private:
  void UpdatePowerBar() const;
  void CheckTutorial(float fill) const;

  int score = 0;
};

}  // namespace sous
