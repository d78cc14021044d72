/*
 * Configures tweens through a state shared with the runner. The constructor registers that state
 * at once, and the chained setters then change it in place, so copies of a tween all act on the
 * same animation. A sequence is itself a tween that collects parts and grows its duration to fit
 * them.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_runner.h"

namespace sous {

Tween::Tween(Ref<const Tracked> target, float duration, Begin begin)
    : state(std::make_shared<TweenState>()) {
  state->target = std::move(target);
  state->duration = std::max(duration, 0.0f);
  state->begin = std::move(begin);
  TweenRunner::Current().Add(state);
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Replaces the whole delay, including the offset that `Join` adds, so a part needs its delay
  // before it joins a sequence.
  if (state) state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (state) {
    state->loops = count;
    state->yoyo = loop == Loop::Yoyo;
  }
  return *this;
}

Tween Tween::IgnoreTimeScale() const {
  if (state) state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state) state->onComplete = std::move(action);
  return *this;
}

Tween Tween::CancelWith(CancellationToken token) const {
  if (state) state->token = std::move(token);
  return *this;
}

bool Tween::IsActive() const { return state && state->IsActive(); }

void Tween::Kill() const {
  if (state) state->Kill();
}

TweenWait Tween::operator co_await() const {
  return {*this, state ? state->token : CancellationToken()};
}

Sequence::Sequence(Ref<const Tracked> target) : Tween(std::move(target), 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
  lastStart = state->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  if (!tween.state) return *this;
  TweenState& part = *tween.state;
  part.nested = true;
  // In a sequence 2 seconds long, an appended part with a delay of 0.5 starts at 2.5, and one
  // joined to it without a delay starts at 2.
  part.delay += lastStart;
  state->duration = std::max(state->duration, part.Length());
  state->parts.push_back(tween.state);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A `Join` right after this starts with the gap, not after it.
  lastStart = state->duration;
  state->duration += seconds;
  return *this;
}

}  // namespace sous
