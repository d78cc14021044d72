/*
 * Changes the music by fading the one music player out, swapping the clip and fading it in again.
 * The change runs as a task kept in musicChange; FadeToMusic and StopGameMusic both stop that
 * task, so at most one change is under way.
 */
#include "engine/core/find.h"
#include "game/audio/audio_controller.h"

namespace sous {
namespace {

/// Out, and in again.
constexpr float kMusicFadeTime = 0.5f;

}  // namespace

void AudioController::PlayBGM(BGMType kind) {
  if (!HasInstance() || Instance()->ListMusicAudio.empty()) return;
  const std::vector<MusicGameAudio>& list = Instance()->ListMusicAudio;
  const MusicGameAudio* entry = FindFirst(list, &MusicGameAudio::bgmType, kind);
  FadeToMusic((entry ? *entry : list.front()).audioClip, true);
}

void AudioController::PlayMenuMusic() {
  // This also draws the game music anew.
  if (!State().MenuMusicAudio) SetGameMusic();
  if (const auto& entry = State().MenuMusicAudio) FadeToMusic(entry->audioClip, true);
}

void AudioController::PlayGameMusic() {
  if (const auto& entry = State().GamePlayMusicAudio) FadeToMusic(entry->audioClip, true);
}

void AudioController::ResetGameMusic() {
  // Play leaves a clip that is still playing alone, so this stop is what makes the same entry
  // start again.
  StopGameMusic();
  PlayGameMusic();
}

void AudioController::FadeToMusic(const AudioClip& clip, bool loop) {
  if (!HasInstance()) return;
  AudioController& service = *Instance();
  service.musicChange.Stop();
  service.musicChange = service.Launch(service.OnFadeMusic(clip, loop));
}

void AudioController::StopGameMusic() {
  if (!HasInstance()) return;
  AudioController& service = *Instance();
  service.MusicAudioPlay->StopSound();
  // A change that is under way would start its clip after all, and has turned the player down.
  service.musicChange.Stop();
  service.MusicAudioPlay->DOFadeIn(0);
}

void AudioController::Play(const AudioClip& clip, bool loop) {
  if (!HasInstance()) return;
  AudioPlay& player = *Instance()->MusicAudioPlay;
  if (!player.isPlaying() || player.CurrentClip() != clip) player.Play(clip, loop);
}

Task<> AudioController::OnFadeMusic(AudioClip clip, bool loop) {
  MusicAudioPlay->DOFadeOut(kMusicFadeTime);
  co_await Seconds(kMusicFadeTime);
  Play(clip, loop);
  MusicAudioPlay->DOFadeIn(kMusicFadeTime);
}

}  // namespace sous
