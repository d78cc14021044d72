#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"
#include "engine/tasks/waits.h"
#include "engine/tween/ease.h"

namespace sous {

class TweenState;
class TweenWait;

/// A handle to a running animation. The animation goes on without it; a default handle, or one of
/// an animation that is over, does nothing. The functions in `tweens.h` make the usual kinds.
///
/// A tween first runs at the next tween step of the frame loop, and reads its start value then,
/// after any delay. It dies with its target. Awaiting it resumes when it completes or is killed.
class Tween {
 public:
  /// Sets the animated value for an eased progress, where 0 is the start and 1 the end.
  using Step = std::function<void(float)>;
  /// Reads the start value and gives the step. Neither runs once the target is gone.
  using Begin = std::function<Step()>;

  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;
  Tween(Ref<const Tracked> target, float duration, Begin begin);

  /// `Ease::OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Plays `count` times in all.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween IgnoreTimeScale() const;
  /// Not run when the tween is killed.
  Tween OnComplete(Action action) const;
  /// Cancelling the token kills the tween and cancels its awaiter.
  Tween CancelWith(CancellationToken token) const;

  bool IsActive() const;
  /// Stops the tween where it is.
  void Kill() const;

  TweenWait operator co_await() const;

 protected:
  std::shared_ptr<TweenState> state;

 private:
  friend class Sequence;
};

class [[nodiscard]] TweenWait : public Wait {
 public:
  TweenWait(Tween tween, CancellationToken token)
      : Wait(std::move(token)), tween(std::move(tween)) {}

 private:
  bool IsOver() override { return !tween.IsActive(); }
  bool IsOverAtOnce() override { return IsOver(); }
  void OnCancelled() override { tween.Kill(); }

  Tween tween;
};

/// Plays tweens after and beside one another, as one tween. Fill it in the frame it is made in.
/// Its parts stay active until it is over, and complete again in each of its loops.
class Sequence : public Tween {
 public:
  explicit Sequence(Ref<const Tracked> target);

  /// Starts when everything so far has ended.
  Sequence& Append(const Tween& tween);
  /// Starts together with the tween appended last.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);

 private:
  float lastStart = 0;
};

}  // namespace sous
