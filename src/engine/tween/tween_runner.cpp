#include "engine/tween/tween_runner.h"

#include <cmath>
#include <limits>

#include "engine/core/game_time.h"

namespace sous {

float TweenState::Length() const {
  if (loops == Tween::kForever) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
  if (!IsActive() || time < delay - kTimeTolerance) return;
  if (begin) step = std::exchange(begin, nullptr)();

  const bool finished = time >= Length() - kTimeTolerance || duration <= 0;
  if (step) {
    const float laps = finished ? static_cast<float>(loops) : (time - delay) / duration;
    const float lap = finished ? laps - 1 : std::floor(std::max(laps, 0.0f));
    const bool backwards = yoyo && std::fmod(lap, 2.0f) != 0;
    step(Eased(ease, backwards ? 1 - (laps - lap) : laps - lap));
  }
  for (const auto& part : parts) {
    if (IsActive()) part->Seek(finished ? part->Length() : time - delay);
  }
  if (finished && !std::exchange(over, true)) onComplete.RunOnce();
}

void TweenState::Kill() {
  over = true;
  for (const auto& part : parts) part->Kill();
}

void TweenRunner::Update() {
  const GameTime& time = Time();
  // Tweens made by a callback below start in the next frame.
  const std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens[i];
    tween.elapsed += tween.unscaled ? time.unscaledDelta : time.delta;
    try {
      if (!tween.nested) tween.Seek(tween.elapsed);
    } catch (...) {
      tween.Kill();
      ReportException(std::current_exception());
    }
    if (!tween.IsActive()) tween.Kill();
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->over; });
}

void TweenRunner::KillTweensOf(const Tracked& target) {
  for (const auto& tween : tweens) {
    if (tween->target.Get() == &target) tween->Kill();
  }
}

}  // namespace sous
