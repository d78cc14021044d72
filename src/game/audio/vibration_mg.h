#pragma once

#include "engine/scene/singleton.h"

namespace sous {

/// Haptic pulses, for a player who has them switched on. All three levels feel the same.
class VibrationMG : public SceneSingleton<VibrationMG> {
 public:
  static void Vibration() { Instance()->VibrateLow(); }

  /// Medium for a rate of 2, heavy above it and low below.
  void OnVibration(int rate);
  void VibrateHeavy() { Pulse(); }
  void VibrateMedium() { Pulse(); }
  void VibrateLow() { Pulse(); }

 private:
  static void Pulse();
};

}  // namespace sous
