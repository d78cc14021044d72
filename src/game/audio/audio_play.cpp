/*
 * Plays clips on the node's source and keeps its volume at fullVolume times fadeShare. Changed
 * settings move the first factor and fades the second, and both go through SetFadeShare, the one
 * place here that writes the volume. OnAttach has to run first, because the other methods use the
 * source without a check.
 */
#include "game/audio/audio_play.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"

namespace sous {
namespace {

constexpr float kInaudibleVolume = 0.05f;

}  // namespace

float AudioPlay::Volume() const {
  return audioType == AudioType::Music ? AudioController::MusicControlVolume()
                                       : AudioController::SFXControlVolume();
}

// The volume is not checked here, unlike in PlayOneShot: a loop started in silence is there when
// the volume rises.
void AudioPlay::Play(const AudioClip& clip, bool loop) {
  if (!CanPlay() || !clip) return;
  source->clip = clip;
  source->loop = loop;
  source->Play();
}

void AudioPlay::PlayOneShot(const AudioClip& clip) {
  if (CanPlay() && Volume() > kInaudibleVolume) source->PlayOneShot(clip);
}

void AudioPlay::PauseSound(bool pause) {
  if (!CanPlay()) return;
  if (pause) {
    source->Pause();
  } else {
    source->Resume();
  }
}

void AudioPlay::SoundVolumeChange(float value) {
  fullVolume = value;
  // With a fade at share 0.4, a new volume of 0.5 gives 0.2 at the source; with no fade running
  // the share goes back to 1.
  SetFadeShare(fade.IsActive() ? fadeShare : 1);
}

void AudioPlay::DOFadeOut(float duration, Action callback) {
  FadeTo(0, duration, std::move(callback));
}

void AudioPlay::DOFadeIn(float duration, Action callback) {
  fullVolume = Volume();
  FadeTo(1, duration, std::move(callback));
}

void AudioPlay::OnAttach() { source = GetNode().GetOrAdd<AudioSource>(); }

void AudioPlay::OnCreate() { AudioController::audioPause().Add({this, &AudioPlay::PauseSound}); }

Task<> AudioPlay::TakeStoredVolume() {
  while (!AudioController::IsInitialized()) co_await EndOfFrame();
  SoundVolumeChange(Volume());
}

bool AudioPlay::CanPlay() const {
  return AudioController::isAudioEnable && GetNode().IsActiveInHierarchy();
}

AudioClip AudioPlay::ListedClip(int index) const {
  return index >= 0 && index < std::ssize(listAudio) ? listAudio[index] : AudioClip();
}

void AudioPlay::FadeTo(float share, float duration, Action callback) {
  fade.Kill();
  // Starts from the share reached so far, so a fade that replaces another does not make it jump.
  fade = tween::Value(this, fadeShare, share, duration, [this](float now) { SetFadeShare(now); });
  fade.OnComplete(std::move(callback));
}

void AudioPlay::SetFadeShare(float share) {
  fadeShare = share;
  source->SetVolume(fullVolume * fadeShare);
}

}  // namespace sous
