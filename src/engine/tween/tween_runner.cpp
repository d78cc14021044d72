/*
 * Turns elapsed time into eased progress for each running tween and hands it to that tween's step.
 * Update adds the frame's delta and calls Seek, which finds the phase, makes the step when it is
 * first needed, and goes on through Show to the step and then to the parts. Kill only marks a
 * tween as over; it leaves the list at the end of Update.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/game_time.h"

namespace sous {

float TweenState::Length() const {
  if (loops == Tween::kForever) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
  const Phase now = PhaseAt(time);
  // Before and After are shown once on entry, so a nested part that stays past its end does not
  // complete every frame.
  if (!IsActive() || (std::exchange(phase, now) == now && now != Phase::During)) return;
  if (begin) step = std::exchange(begin, nullptr)();

  if (now == Phase::After) {
    Show(static_cast<float>(loops - 1), duration);
    if (!IsActive()) return;
    // A nested part stays alive and keeps its callback, as the next loop of its sequence plays it
    // again.
    if (nested) {
      onComplete();
    } else {
      Kill();
      onComplete.RunOnce();
    }
  } else {
    const float played = std::max(time - delay, 0.0f);
    // With a delay of 0.5 and a duration of 2, time 5.5 gives 5 played, 1 into the lap, and lap 2.
    const float intoLap = played > 0 ? std::fmod(played, duration) : 0;
    Show(played > 0 ? std::round((played - intoLap) / duration) : 0, intoLap);
  }
}

TweenState::Phase TweenState::PhaseAt(float time) const {
  if (time < delay - kTimeTolerance) return Phase::Before;
  return time >= Length() - kTimeTolerance || duration <= 0 ? Phase::After : Phase::During;
}

void TweenState::Show(float lap, float intoLap) {
  const bool backwards = yoyo && std::fmod(lap, 2.0f) != 0;
  if (step) {
    const float jump = phase == Phase::After ? 1.0f : 0.0f;
    const float progress = duration > 0 ? intoLap / duration : jump;
    step(Eased(ease, backwards ? 1 - progress : progress));
  }
  // The parts see the end of one lap before the next begins.
  if (std::exchange(shownLap, lap) != lap) SeekParts(yoyo && !backwards ? 0 : duration);
  SeekParts(backwards ? duration - intoLap : intoLap);
}

void TweenState::SeekParts(float time) {
  // Going back, the last part is undone first, so that each finds the value it left.
  const bool rewinding = time < std::exchange(partsTime, time);
  for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
    parts[rewinding ? parts.size() - 1 - i : i]->Seek(time);
  }
}

void TweenState::Kill() {
  over = true;
  for (const auto& part : parts) part->Kill();
}

void TweenRunner::Update() {
  const GameTime& time = Time();
  // Tweens made by a callback below start in the next frame.
  const std::size_t count = tweens.size();
  // Indexed, because a callback may add a tween and so reallocate the list.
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
