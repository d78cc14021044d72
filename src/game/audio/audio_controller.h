#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/audio/audio_play.h"
#include "game/audio/game_audio_clip.h"
#include "game/common/game_enums.h"

namespace sous {

/// All sound effects and music of the game. While there is no service, nothing is played.
class AudioController : public PersistentSingleton<AudioController> {
 public:
  static constexpr bool isAudioEnable = true;
  /// The mixer's groups.
  static constexpr const char* kSoundGroup = "VolumeSoundEfx";
  static constexpr const char* kMusicGroup = "VolumeMusicBG";

  /// Whether the stored switches and volumes have been applied.
  static bool IsInitialized() { return State().IsInitialized; }
  /// Chooses the menu and game music, and fills the tables in which the first of a kind wins.
  static void SetGameMusic();

  // Effects. A kind without an entry plays nothing.

  static void PlayClick();
  static void PlaySFX(SFXAudioType kind);
  static void PlaySFX(BoosterType booster);
  static void PlaySFX(const AudioClip& clip);
  /// By an entry's `audioName` or the name of its kind.
  static void PlaySFX(std::string_view name);
  static void PlayEffectSFX(SFXEffectType kind);
  static void StopPlayFX();
  static Ref<AudioPlay> sfxAudioPlay();

  // Music. A change fades through silence and goes on across scene loads; the latest one wins.

  /// The first entry of the list stands in for a kind that has none.
  static void PlayBGM(BGMType kind);
  static void PlayMenuMusic();
  /// The entry that `SetGameMusic` drew.
  static void PlayGameMusic();
  static void ResetGameMusic();
  static void FadeToMusic(const AudioClip& clip, bool loop);
  static void StopGameMusic();
  /// Without a fade. A clip that is playing already is not started again.
  static void Play(const AudioClip& clip, bool loop);

  // The player's settings.

  static bool IsMusicOn() { return State().IsMusicOn; }
  static bool IsSoundOn() { return State().IsSoundOn; }
  /// Each flips the stored switch and saves.
  static void SwitchMusic();
  static void SwitchSoundSFX();
  static float MusicControlVolume();
  static float SFXControlVolume();
  /// Each sets its mixer group and the settings record, without saving.
  static void SetMusicControlVolume(float volume);
  static void SetSFXControlVolume(float volume);

  /// Invoke it with true to pause every player, and with false to resume them.
  static Signal<bool>& audioPause() { return State().audioPause; }
  void PauseSound(bool pause) { MusicAudioPlay->PauseSound(pause); }

  Ref<AudioPlay> MusicAudioPlay;
  Ref<AudioPlay> SFXAudioPlay;
  std::vector<SFXGameAudio> ListSFXAudio;
  std::vector<MusicGameAudio> ListMusicAudio;
  std::vector<SFXEffectAudio> ListSFXEffect;
  AudioClip clickClip;

 private:
  struct SharedState {
    float SoundSFXVolume = 1;
    float MusicBGVolume = 1;
    std::optional<MusicGameAudio> MenuMusicAudio;
    std::optional<MusicGameAudio> GamePlayMusicAudio;
    std::map<SFXAudioType, SFXGameAudio> DictSFXAudio;
    std::map<BGMType, MusicGameAudio> DictBGMAudio;
    std::map<SFXEffectType, SFXEffectAudio> DictSFXEffect;
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool IsInitialized = false;
    Signal<bool> audioPause;
  };

  static SharedState& State() { return AppState<SharedState>(); }
  static void ApplySettings();

  void OnInstanceCreated() override;
  void OnStart() override { Launch(Initialize()); }
  Task<> Initialize();
  Task<> OnFadeMusic(AudioClip clip, bool loop);

  TaskHandle musicChange;
};

}  // namespace sous
