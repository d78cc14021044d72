/*
 * Holds three switches and two volumes as one described record, whose defaults pair a switch that
 * is on with volume 1.
 */
#pragma once

#include <boost/describe/class.hpp>

namespace sous {

/// The player's switches. Each flip saves.
struct GameSettingDB {
  bool Sound = true;
  bool Music = true;
  bool Vibration = true;
  float SoundVolume = 1;
  float MusicVolume = 1;

  void SwitchSound();
  void SwitchMusic();
  void SwitchVibration();

  void Save() const;
};
BOOST_DESCRIBE_STRUCT(GameSettingDB, (), (Sound, Music, Vibration, SoundVolume, MusicVolume))

}  // namespace sous
