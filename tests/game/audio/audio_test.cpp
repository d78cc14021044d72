#include <set>

#include "game/audio/audio_service.h"
#include "game/audio/audio_single_play.h"
#include "game/audio/vibration_mg.h"
#include "game/records/db_controller.h"
#include "support/app_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr const char* kSettings = "settings/audio.json";

class Audio : public AppTest {
 protected:
  Audio() { StartService(); }

  void StartService() {
    Restart();
    const Template services("Services", [](Node& node) {
      BuildAudioService(node);
      node.AddChild("DBController").Add<DBController>();
    });
    services.Instantiate(Scene());
    Frames();
  }
  std::vector<std::string> Played() { return device.sound.TakePlayed(); }
  /// The one looping voice.
  RecordedSound::Playing Music() {
    auto voices = device.sound.Active();
    std::erase_if(voices, [](const auto& voice) { return !voice.loop; });
    EXPECT_EQ(voices.size(), 1U);
    return voices.at(0);
  }
  void StartMenuMusic() {
    AudioController::PlayMenuMusic();
    Wait(1.1f);
    Played();
  }
};

TEST_F(Audio, EveryKindOfEffectIsShippedWithASoundOfItsOwn) {
  for (int kind = 0; kind < kEnumCount<SFXAudioType>; ++kind) {
    AudioController::PlaySFX(static_cast<SFXAudioType>(kind));
  }
  const auto played = Played();
  EXPECT_EQ(std::ssize(std::set(played.begin(), played.end())), kEnumCount<SFXAudioType>);

  for (int kind = 0; kind < kEnumCount<BoosterType>; ++kind) {
    AudioController::PlaySFX(static_cast<BoosterType>(kind));
  }
  EXPECT_THAT(Played(), ElementsAre("booster_overheat", "booster_god_slice", "booster_frozen"));
}

TEST_F(Audio, TheFirstEntryOfAKindPlaysAndAMissingOneIsSilent) {
  device.content.files[kSettings] = R"({
    "ListSFXAudio": [{"sfxAudioType": "ClearRow", "audioClip": "combo"},
                     {"sfxAudioType": "ClearRow", "audioClip": "click", "audioName": "Spare"}],
    "ListMusicAudio": [{"audioClip": "music_menu"}]})";
  StartService();
  AudioController::PlaySFX(SFXAudioType::ClearRow);
  AudioController::PlaySFX(SFXAudioType::WinScore);
  AudioController::PlayEffectSFX(SFXEffectType::EatEffect);
  AudioController::PlaySFX("ClearRow");
  AudioController::PlaySFX("Spare");
  EXPECT_THAT(Played(), ElementsAre("combo", "combo", "click"));
}

TEST_F(Audio, FlawedSettingsNameTheMember) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ListMusicAudio": []})", "ListMusicAudio"},
      {R"({"ListMusicAudio": [{}]})", "audioClip"},
      {R"({"clickClip": "absent"})", "clickClip"},
  };
  for (const auto& [json, member] : cases) {
    device.content.files[kSettings] = json;
    EXPECT_THAT([] { BuildAudioService(Scene()); }, ThrowsMessage<FatalError>(HasSubstr(member)));
  }
}

TEST_F(Audio, TheSwitchesSilenceTheirPlayersAndAreRemembered) {
  AudioController::SwitchSoundSFX();
  EXPECT_TRUE(AudioController::IsMusicOn());
  AudioController::SwitchMusic();
  StartService();
  EXPECT_FALSE(AudioController::IsSoundOn() || AudioController::IsMusicOn());
  StartMenuMusic();
  AudioController::PlayClick();
  EXPECT_THAT(Played(), IsEmpty());

  AudioController::SwitchSoundSFX();
  AudioController::PlayClick();
  EXPECT_THAT(Played(), ElementsAre("click"));
  EXPECT_EQ(device.sound.Active().back().volume, 1);
  EXPECT_EQ(Music().volume, 0);
}

TEST_F(Audio, MusicChangesThroughSilenceAcrossASceneLoad) {
  StartMenuMusic();
  AudioController::PlayBGM(BGMType::Default);
  ReloadScene();
  Wait(0.45f);
  EXPECT_EQ(Music().clip, "music_menu");
  EXPECT_LT(Music().volume, 0.1f);
  Frames(3);
  EXPECT_EQ(Music().clip, "music_game");
  EXPECT_LT(Music().volume, 0.1f);
  Wait(0.5f);
  EXPECT_EQ(Music().volume, 1);
}

TEST_F(Audio, TheLatestChangeWinsAndAPlayingTuneIsNotRestarted) {
  StartMenuMusic();
  AudioController::PlayBGM(BGMType::Default);
  Wait(0.3f);
  AudioController::PlayBGM(BGMType::Boss);  // Falls back on the first entry, the menu's.
  Wait(1.1f);
  EXPECT_THAT(Played(), IsEmpty());
  EXPECT_EQ(Music().volume, 1);

  AudioController::PlayBGM(BGMType::Default);
  Wait(0.3f);
  AudioController::StopGameMusic();
  Wait(1);
  EXPECT_THAT(device.sound.Active(), IsEmpty());
  AudioController::Play(AudioClip("music_game"), true);
  EXPECT_EQ(Music().volume, 1);
}

TEST_F(Audio, ASwitchFlippedInAnyFrameOfAFadeHolds) {
  constexpr int kFadeFrames = kFramesPerSecond + 3;
  StartMenuMusic();
  for (int flip = 0; flip < 2 * kFadeFrames; ++flip) {
    SCOPED_TRACE(flip);
    AudioController::PlayMenuMusic();
    Frames(flip / 2);
    AudioController::SwitchMusic();
    const bool on = AudioController::IsMusicOn();
    for (int frame = 0; frame < kFadeFrames; ++frame) {
      ASSERT_TRUE(on || Music().volume == 0);
      Frames();
    }
    ASSERT_EQ(Music().volume, on ? 1 : 0);
  }
}

TEST_F(Audio, ThePauseEventHoldsEveryPlayer) {
  StartMenuMusic();
  AudioController::PlayClick();
  for (const bool pause : {true, false}) {
    AudioController::audioPause().Invoke(pause);
    const auto held = testing::Field(&RecordedSound::Playing::paused, pause);
    EXPECT_THAT(device.sound.Active(), ElementsAre(held, held));
  }
}

TEST_F(Audio, AVolumeSetsItsMixerGroupAndTheRecordInMemory) {
  const std::tuple<float, float, float> cases[] = {{-1, -80, -80}, {2, -5, -10}, {0.2f, -65, -66}};
  for (const auto& [volume, sound, music] : cases) {
    AudioController::SetSFXControlVolume(volume);
    AudioController::SetMusicControlVolume(volume);
    EXPECT_FLOAT_EQ(AudioMixer::Current().Decibels("VolumeSoundEfx"), sound);
    EXPECT_FLOAT_EQ(AudioMixer::Current().Decibels("VolumeMusicBG"), music);
    EXPECT_EQ(SettingsRecord().MusicVolume, volume);
  }
}

TEST_F(Audio, ANodesOwnSoundFollowsTheSoundSwitchAndEndsWithIt) {
  Node& node = Scene().AddChild("Stove").SetActive(false);
  auto& hum = node.Add<AudioSinglePlay>();
  hum.audioClip = AudioClip("combo");
  hum.isLoop = hum.isPlayOnAwake = hum.useOwnSource = true;
  for (const float volume : {1.0f, 0.0f}) {
    node.SetActive(true);
    EXPECT_EQ(Music().volume, volume);
    node.SetActive(false);
    EXPECT_THAT(device.sound.Active(), IsEmpty());
    AudioController::SwitchSoundSFX();
  }
}

TEST_F(Audio, EveryLevelOfVibrationPulsesOnceAndOnlyWhenSwitchedOn) {
  for (const int pulses : {4, 0}) {
    VibrationMG::Vibration();
    for (const int rate : {1, 2, 3}) VibrationMG::Instance()->OnVibration(rate);
    EXPECT_EQ(std::exchange(device.haptics.impacts, 0), pulses);
    SettingsRecord().SwitchVibration();
  }
}

}  // namespace
}  // namespace sous
