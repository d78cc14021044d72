#pragma once

#include "engine/tasks/waits.h"

namespace sous {

/// A duration in scaled seconds that any number of tasks can await, each from its own start.
/// A default one is no wait: its awaiter resumes in the next frame.
class SharedWait {
 public:
  constexpr SharedWait() = default;
  explicit SharedWait(float seconds) : seconds(seconds) {}

  explicit operator bool() const { return seconds > 0; }
  Seconds operator co_await() const { return Seconds(seconds); }

 private:
  float seconds = 0;
};

struct WaitFor {
  /// The same object for the same duration; no wait for less than a frame at the target rate.
  static const SharedWait& Seconds(float seconds);
  /// The game has no physics, so its fixed step is the frame.
  static NextFrame FixedUpdate() { return NextFrame(); }
  static sous::EndOfFrame EndOfFrame() { return sous::EndOfFrame(); }
};

}  // namespace sous
