#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/device/sound.h"
#include "engine/scene/component.h"

namespace sous {

class JsonReader;

/// Names a sound file. A default one is no clip.
class AudioClip {
 public:
  AudioClip() = default;
  /// Throws `FatalError` when there is no such file.
  explicit AudioClip(std::string_view name);

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
  const std::string& Name() const { return name; }

 private:
  std::string name;
};

void ReadJson(const JsonReader& reader, AudioClip& clip);

/// Volumes in decibels for named groups of sources; 0 until set.
class AudioMixer {
 public:
  /// At this level and below, a group is silent.
  static constexpr float kSilence = -80;

  static AudioMixer& Current();
  float Decibels(const std::string& group) const;
  void SetDecibels(const std::string& group, float decibels);
  float Gain(const std::string& group) const;

  Signal<> changed;

 private:
  std::map<std::string, float> levels;
};

/// Plays one clip of its own and any number of one-shots over it. Disabling it stops them all.
class AudioSource : public Component {
 public:
  /// Plays `clip` from its start.
  void Play();
  void PlayOneShot(const AudioClip& shot);
  void Stop();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  /// Whether `clip` can be heard now, its volume apart.
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  AudioClip clip;
  bool loop = false;
  std::string mixerGroup;

 private:
  void OnCreate() override;
  void OnDisable() override { Stop(); }
  void SetPaused(bool pause);
  void ApplyVolume();
  Voice StartVoice(const AudioClip& started, bool looping);
  float OutputVolume() const;

  std::vector<Voice> voices;
  Voice clipVoice = Voice::None;
  float volume = 1;
  bool paused = false;
};

}  // namespace sous
