#include "game/audio/vibration_mg.h"

#include "engine/device/device.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr int kMediumRate = 2;

}  // namespace

void VibrationMG::OnVibration(int rate) {
  if (rate > kMediumRate) {
    VibrateHeavy();
  } else if (rate == kMediumRate) {
    VibrateMedium();
  } else {
    VibrateLow();
  }
}

void VibrationMG::Pulse() {
  if (SettingsRecord().Vibration) CurrentDevice().haptics.HeavyImpact();
}

}  // namespace sous
