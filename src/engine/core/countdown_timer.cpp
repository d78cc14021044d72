/*
 * Runs the countdown, with `Stop` as the one place that fires `onStop`, whether time runs out in
 * `Tick` or a caller ends it.
 */
#include "engine/core/countdown_timer.h"

#include <algorithm>
#include <utility>

namespace sous {

void CountdownTimer::Start() {
  Reset();
  running = true;
}

void CountdownTimer::Restart(float seconds) {
  initialTime = seconds;
  Start();
}

void CountdownTimer::Stop() {
  // The flag falls before the signal fires, so a listener can start the timer again, and a nested
  // `Stop` does nothing.
  if (std::exchange(running, false)) onStop.Invoke();
}

void CountdownTimer::Tick(float seconds) {
  if (!running) return;
  if (timeLeft > 0) timeLeft -= seconds;
  if (timeLeft <= 0) Stop();
}

float CountdownTimer::FractionLeft() const {
  return initialTime > 0 ? std::clamp(timeLeft / initialTime, 0.0f, 1.0f) : 0;
}

}  // namespace sous
