/*
 * Keeps the shared audio state in step with the settings record and passes it on to the mixer
 * groups and the two players. Initialize waits for the records, applies the settings and then
 * chooses the music; a switch changes the record first and runs the same ApplySettings again. The
 * flags, volumes and tables live in State(), apart from the service instance, so they can be read
 * while there is none.
 */
#include "game/audio/audio_controller.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/random.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

/// How many decibels above silence a group is at full volume.
constexpr float kSoundRange = 75;
constexpr float kMusicRange = 70;

// Volume 0 gives kSilence and 1 adds the full range: 0.5 with kSoundRange is 37.5 decibels above
// silence.
void SetGroupVolume(const char* group, float volume, float range) {
  const float decibels = AudioMixer::kSilence + std::clamp(volume, 0.0f, 1.0f) * range;
  AudioMixer::Current().SetDecibels(group, decibels);
}

// An entry already in the table stays, so calling SetGameMusic again does not replace it.
template <class Kind, class Entry>
void FillTable(std::map<Kind, Entry>& table, const std::vector<Entry>& list, Kind Entry::* kind) {
  for (const Entry& entry : list) table.try_emplace(entry.*kind, entry);
}

}  // namespace

void AudioController::SetGameMusic() {
  if (!HasInstance()) return;
  const AudioController& service = *Instance();
  SharedState& state = State();

  const std::vector<MusicGameAudio>& music = service.ListMusicAudio;
  const auto* menu = FindFirst(music, &MusicGameAudio::musicAudioType, MusicAudioType::MenuMusic);
  if (menu) state.MenuMusicAudio = *menu;
  if (!music.empty()) {
    // The draw is made over the whole list, so a MenuMusic entry can come up as well.
    state.GamePlayMusicAudio = music[Random::Cosmetic().Range(0, static_cast<int>(music.size()))];
  }

  FillTable(state.DictSFXAudio, service.ListSFXAudio, &SFXGameAudio::sfxAudioType);
  FillTable(state.DictBGMAudio, music, &MusicGameAudio::bgmType);
  FillTable(state.DictSFXEffect, service.ListSFXEffect, &SFXEffectAudio::EffectType);
}

void AudioController::SwitchMusic() {
  SettingsRecord().SwitchMusic();
  ApplySettings();
}

void AudioController::SwitchSoundSFX() {
  SettingsRecord().SwitchSound();
  ApplySettings();
}

// Refreshes the shared copy from the record; without a DBController the last copy is returned,
// which starts at 1.
float AudioController::MusicControlVolume() {
  if (DBController::HasInstance()) State().MusicBGVolume = SettingsRecord().MusicVolume;
  return State().MusicBGVolume;
}

float AudioController::SFXControlVolume() {
  if (DBController::HasInstance()) State().SoundSFXVolume = SettingsRecord().SoundVolume;
  return State().SoundSFXVolume;
}

void AudioController::SetMusicControlVolume(float volume) {
  SettingsRecord().MusicVolume = State().MusicBGVolume = volume;
  SetGroupVolume(kMusicGroup, volume, kMusicRange);
}

void AudioController::SetSFXControlVolume(float volume) {
  SettingsRecord().SoundVolume = State().SoundSFXVolume = volume;
  SetGroupVolume(kSoundGroup, volume, kSoundRange);
}

void AudioController::ApplySettings() {
  State().IsMusicOn = SettingsRecord().Music;
  State().IsSoundOn = SettingsRecord().Sound;
  if (!HasInstance()) return;
  Instance()->MusicAudioPlay->SoundVolumeChange(MusicControlVolume());
  Instance()->SFXAudioPlay->SoundVolumeChange(SFXControlVolume());
}

void AudioController::OnInstanceCreated() {
  audioPause().Add({this, &AudioController::PauseSound});
}

Task<> AudioController::Initialize() {
  while (!DBController::HasInstance()) co_await EndOfFrame();
  ApplySettings();
  // Ends the wait in AudioPlay::TakeStoredVolume, so the settings must have been applied by now.
  State().IsInitialized = true;
  SetGameMusic();
}

}  // namespace sous
