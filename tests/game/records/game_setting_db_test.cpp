/*
 * Flips each switch of the settings record off and on again, comparing the whole stored JSON, so a
 * flip that touched another switch or volume would show.
 */
#include "game/records/game_setting_db.h"

#include "support/records_test.h"

namespace sous {
namespace {

using GameSettingDBTest = RecordsTest;

TEST_F(GameSettingDBTest, EachSwitchIsSavedWithItsOwnVolume) {
  const std::pair<void (GameSettingDB::*)(), const char*> flips[] = {
      {&GameSettingDB::SwitchSound,
       R"({"Sound":false,"Music":true,"Vibration":true,"SoundVolume":0E0,"MusicVolume":1E0})"},
      {&GameSettingDB::SwitchMusic,
       R"({"Sound":true,"Music":false,"Vibration":true,"SoundVolume":1E0,"MusicVolume":0E0})"},
      {&GameSettingDB::SwitchVibration,
       R"({"Sound":true,"Music":true,"Vibration":false,"SoundVolume":1E0,"MusicVolume":1E0})"},
  };
  // Taken before any flip, this is the state each second flip must restore, which also gives the
  // next case a clean start.
  const std::string allOn = Stored(DBKey::GAME_SETTING_DB);
  for (const auto& [flip, off] : flips) {
    std::invoke(flip, SettingsRecord());
    EXPECT_EQ(Stored(DBKey::GAME_SETTING_DB), off);
    std::invoke(flip, SettingsRecord());
    EXPECT_EQ(Stored(DBKey::GAME_SETTING_DB), allOn);
  }
}

}  // namespace
}  // namespace sous
