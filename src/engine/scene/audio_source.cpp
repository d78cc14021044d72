/*
 * Starts voices on the sound device and keeps their handles, so that a source can later pause,
 * stop or re-level them. The clip and the one-shots both go through `StartVoice` into one list,
 * while `clipVoice` also remembers the clip's own. The volume sent out is the source's times the
 * gain of its mixer group, and a change in the mixer makes the sources send theirs again.
 */
#include "engine/scene/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/json_reader.h"
#include "engine/core/outside_text.h"
#include "engine/device/device.h"

namespace sous {
namespace {

Sound& Output() { return CurrentDevice().sound; }

}  // namespace

AudioClip::AudioClip(std::string_view name) : name(name) {
  if (!Output().HasClip(name))
    throw FatalError(fmt::format("the sound {} is missing", OutsideText(name)));
}

void ReadJson(const JsonReader& reader, AudioClip& clip) {
  clip = AudioClip(reader.As<std::string>());
}

AudioMixer& AudioMixer::Current() { return AppState<AudioMixer>(); }

float AudioMixer::Decibels(const std::string& group) const {
  const auto level = levels.find(group);
  return level == levels.end() ? 0 : level->second;
}

void AudioMixer::SetDecibels(const std::string& group, float decibels) {
  levels[group] = decibels;
  changed.Invoke();
}

float AudioMixer::Gain(const std::string& group) const {
  const float decibels = Decibels(group);
  // Twenty decibels are a factor of ten: -20 gives 0.1 and 20 gives 10. At -80 the result is
  // exactly 0 instead of 0.0001.
  return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

void AudioSource::Play() {
  // Stops only the clip's former voice; one-shots are left as they are.
  Output().Stop(clipVoice);
  paused = false;
  clipVoice = StartVoice(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) { StartVoice(shot, false); }

void AudioSource::Stop() {
  for (const Voice voice : std::exchange(voices, {})) Output().Stop(voice);
}

bool AudioSource::IsPlaying() const { return !paused && Output().IsActive(clipVoice); }

void AudioSource::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::OnCreate() {
  AudioMixer::Current().changed.Add({this, &AudioSource::ApplyVolume});
}

void AudioSource::SetPaused(bool pause) {
  paused = pause;
  for (const Voice voice : voices) Output().SetPaused(voice, pause);
}

void AudioSource::ApplyVolume() {
  for (const Voice voice : voices) Output().SetVolume(voice, OutputVolume());
}

Voice AudioSource::StartVoice(const AudioClip& started, bool looping) {
  if (!started) return Voice::None;
  // Voices that have ended are dropped whenever a new one starts, so the list does not grow with
  // every one-shot.
  std::erase_if(voices, [](Voice voice) { return !Output().IsActive(voice); });
  return voices.emplace_back(Output().Play(started.Name(), OutputVolume(), looping));
}

float AudioSource::OutputVolume() const {
  // A group above 0 decibels has a gain over 1: volume 0.5 at 20 decibels would be 5 and is capped
  // at 1.
  return std::min(volume * AudioMixer::Current().Gain(mixerGroup), 1.0f);
}

}  // namespace sous
