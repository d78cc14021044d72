#include "game/audio/vibration_mg.h"

#include "engine/app.h"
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
  // A game that runs on as it ends is unheard, and unfelt too.
  if (SettingsRecord().Vibration && !App::Current().IsFinishing()) {
    CurrentDevice().haptics.HeavyImpact();
  }
}

}  // namespace sous
