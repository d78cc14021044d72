/*
 * Flips the player's switches and saves each time; sound and music also set their volume to 1 or
 * 0, so switch and volume agree.
 */
#include "game/records/game_setting_db.h"

#include "game/records/db_controller.h"

namespace sous {

void GameSettingDB::SwitchSound() {
  Sound = !Sound;
  SoundVolume = Sound ? 1.0f : 0.0f;
  Save();
}

void GameSettingDB::SwitchMusic() {
  Music = !Music;
  MusicVolume = Music ? 1.0f : 0.0f;
  Save();
}

void GameSettingDB::SwitchVibration() {
  Vibration = !Vibration;
  Save();
}

void GameSettingDB::Save() const { DBController::Instance()->SetGAME_SETTING_DB(*this); }

}  // namespace sous
