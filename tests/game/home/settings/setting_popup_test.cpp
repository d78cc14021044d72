/*
 * Checks that the switches in the settings popup are saved across a restart, and that leaving the
 * game asks for a confirmation. The fixture's constructor already starts the game and opens the
 * popup, so a test begins inside it.
 */
#include "game/home/settings/setting_popup.h"

#include "game/home/home_screen_test.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

class SettingPopupTest : public HomeScreenTest {
 public:
  SettingPopupTest() { StartAndOpen(); }

  void StartAndOpen() {
    StartAtHome();
    Open("ButtonMenu", PopupType::SettingPopup);
  }

  static SettingPopup& Popup() { return PopupOf<SettingPopup>(PopupType::SettingPopup); }
};

TEST_F(SettingPopupTest, EachSwitchIsShownAsItWasLeftAfterARestart) {
  // Pointers to members let one loop press a switch, read its looks and read its stored value.
  struct Case {
    std::string button;
    SettingPopup::SwitchLooks SettingPopup::* looks;
    bool GameSettingDB::* stored;
  };
  const std::vector<Case> cases{
      {"SoundSwitchButton", &SettingPopup::SoundSwitch, &GameSettingDB::Sound},
      {"MusicSwitchButton", &SettingPopup::MusicSwitch, &GameSettingDB::Music},
      {"VibrationSwitchButton", &SettingPopup::VibrationSwitch, &GameSettingDB::Vibration}};
  for (const auto& [button, looks, stored] : cases) {
    SCOPED_TRACE(button);
    // Of the two looks, index 1 is shown while the setting is on and index 0 while it is off.
    EXPECT_TRUE((Popup().*looks)[1]->IsActive());
    Press(button);
    Close(PopupType::SettingPopup);

    StartAndOpen();
    EXPECT_FALSE(SettingsRecord().*stored);
    EXPECT_TRUE((Popup().*looks)[0]->IsActive());
    EXPECT_FALSE((Popup().*looks)[1]->IsActive());
  }
}

TEST_F(SettingPopupTest, ExitAsksFirstAndACancelClosesTheSettingsToo) {
  Press("ExitButton");
  ASSERT_TRUE(WaitUntil([] { return ShowsText("Do you want to exit game?"); }));
  // Cancel is pressed on the question, yet the wait is for the settings popup behind it to close.
  Close(PopupType::SettingPopup, "btnCancel");
  EXPECT_FALSE(GetApp().WantsToQuit());

  for (const auto* button : {"ButtonMenu", "ExitButton", "btnConfirm"}) Press(button);
  EXPECT_TRUE(WaitUntil([this] { return GetApp().WantsToQuit(); }, 1));
}

}  // namespace
}  // namespace sous
