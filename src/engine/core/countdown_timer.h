#pragma once

#include "engine/core/callback.h"

namespace sous {

/// Counts down as its owner ticks it.
class CountdownTimer {
 public:
  explicit CountdownTimer(float seconds) : initialTime(seconds), timeLeft(seconds) {}

  /// Runs from the initial time.
  void Start();
  /// Runs from a new initial time. Never fires `onStop`.
  void Restart(float seconds);
  /// Puts the initial time back, running or not.
  void Reset() { timeLeft = initialTime; }
  /// Fires `onStop` when the timer was running.
  void Stop();
  void Pause() { running = false; }
  void Resume() { running = true; }
  /// Stops the timer when its time is up.
  void Tick(float seconds);

  bool IsRunning() const { return running; }
  float TimeLeft() const { return timeLeft; }
  /// From 1 at the start to 0 at the end.
  float FractionLeft() const;

  Signal<> onStop;

 private:
  float initialTime;
  float timeLeft;
  bool running = false;
};

}  // namespace sous
