#pragma once

#include <memory>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/tween/tween.h"

namespace sous {

class TweenState {
 public:
  bool IsActive() const { return !over && target && !token.IsCancelled(); }
  /// With the delay and all loops.
  float Length() const;
  /// Shows the tween as it is `time` seconds after it was made, and completes it at its end.
  void Seek(float time);
  void Kill();

  Ref<const Tracked> target;
  CancellationToken token;
  Tween::Begin begin;
  Tween::Step step;
  Action onComplete;
  /// Of a sequence, which moves them instead of the runner.
  std::vector<std::shared_ptr<TweenState>> parts;
  Ease ease = Ease::OutQuad;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  int loops = 1;
  bool yoyo = false;
  bool unscaled = false;
  bool nested = false;
  bool over = false;

 private:
  enum class Phase { Before, During, After };

  Phase PhaseAt(float time) const;
  void Show(float lap, float intoLap);
  void SeekParts(float time);

  Phase phase = Phase::Before;
  float shownLap = 0;
  float partsTime = 0;
};

/// Moves all tweens once a frame, oldest first.
class TweenRunner {
 public:
  static TweenRunner& Current() { return AppState<TweenRunner>(); }

  void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
  void Update();
  void KillTweensOf(const Tracked& target);

 private:
  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace sous
