/*
 * Plays a node's clip by one of three routes: its own source, the effects player, or the music
 * player without a fade.
 */
#include "game/audio/audio_single_play.h"

#include "game/audio/audio_controller.h"

namespace sous {

void AudioSinglePlay::PlayAudio() {
  if (!audioClip) return;
  if (useOwnSource) {
    PlayOnOwnSource();
  } else if (audioType == AudioType::SFX) {
    AudioController::PlaySFX(audioClip);
  } else {
    AudioController::Play(audioClip, isLoop);
  }
}

void AudioSinglePlay::Stop() {
  if (const Ref<AudioSource> source = GetNode().Get<AudioSource>()) source->Stop();
}

void AudioSinglePlay::OnEnable() {
  if (isPlayOnAwake) PlayAudio();
}

// The sound group and the effects volume apply here whatever audioType says, and the volume is
// read once for each play.
void AudioSinglePlay::PlayOnOwnSource() {
  auto& source = GetNode().GetOrAdd<AudioSource>();
  source.mixerGroup = AudioController::kSoundGroup;
  source.SetVolume(AudioController::SFXControlVolume());
  if (isLoop) {
    source.clip = audioClip;
    source.loop = true;
    source.Play();
  } else {
    source.PlayOneShot(audioClip);
  }
}

}  // namespace sous
