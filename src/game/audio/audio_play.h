#pragma once

#include <vector>

#include "engine/scene/audio_source.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_enums.h"

namespace sous {

/// A player that follows the stored volume of its type. It plays through its node's `AudioSource`,
/// which is added when missing.
class AudioPlay : public Component {
 public:
  /// The stored volume.
  float Volume() const;

  void Play(const AudioClip& clip, bool loop);
  /// From `listAudio`; an index outside it plays nothing.
  void Play(int index, bool loop) { Play(ListedClip(index), loop); }
  /// Skipped while the stored volume is too low to be heard.
  void PlayOneShot(const AudioClip& clip);
  void PlayOneShot(int index) { PlayOneShot(ListedClip(index)); }
  void PlayOneShotClip(const AudioClip& clip) { PlayOneShot(clip); }
  void StopSound() { source->Stop(); }
  void PauseSound(bool pause);

  /// A running fade goes on, as a share of the new volume.
  void SoundVolumeChange(float value);
  /// A fade takes the place of the running one, whose callback is then dropped.
  void DOFadeOut(float duration, Action callback = {});
  void DOFadeIn(float duration, Action callback = {});

  const AudioClip& CurrentClip() const { return source->clip; }
  bool isPlaying() const { return source->IsPlaying(); }
  AudioSource& getAudioSource() const { return *source; }

  AudioType audioType = AudioType::SFX;
  std::vector<AudioClip> listAudio;

 private:
  void OnAttach() override;
  void OnCreate() override;
  void OnStart() override { Launch(TakeStoredVolume()); }

  Task<> TakeStoredVolume();
  bool CanPlay() const;
  AudioClip ListedClip(int index) const;
  void FadeTo(float share, float duration, Action callback);
  void SetFadeShare(float share);

  Ref<AudioSource> source;
  // The source plays at the product of these two, so that a fade cannot undo a switch.
  float fullVolume = 1;
  float fadeShare = 1;
  Tween fade;
};

}  // namespace sous
