#pragma once

#include "engine/scene/audio_source.h"
#include "game/audio/audio_enums.h"

namespace sous {

/// A node's own sound, played through the audio service or on the node's `AudioSource`.
class AudioSinglePlay : public Component {
 public:
  void PlayAudio();
  /// Stops the node's own source only.
  void Stop();

  AudioType audioType = AudioType::SFX;
  AudioClip audioClip;
  bool isLoop = false;
  /// Plays whenever the component is enabled.
  bool isPlayOnAwake = false;
  bool useOwnSource = false;

 private:
  void OnEnable() override;
  void PlayOnOwnSource();
};

}  // namespace sous
