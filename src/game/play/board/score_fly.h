#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace sous {

/// The "+N" that rises from a cleared row or column.
class ScoreFly : public Component {
 public:
  /// Ends by giving the label back to its pool.
  Task<> InitializeFly(Vec2 spawnPosition, int score);

  Ref<Node> transScore;
  Ref<WorldCanvas> canvasWorldSpace;
  Ref<Text> tmpScore;
  float yDistanceFly = 0.5f;
  float duration = 0.15f;
  Ease ease = Ease::Linear;

 private:
  void OnDisable() override { tweenFly.Kill(); }

  Tween tweenFly;
};

}  // namespace sous
