/*
 * Tracks voices in a map: `Play` adds one, and `Poll` ages it and drops it once its time is up.
 */
#include "platform/headless/recorded_sound.h"

namespace sous {

Voice RecordedSound::Play(std::string_view clip, float volume, bool loop) {
  const Voice voice{++voiceCount};
  voices[voice] = {.clip = started.emplace_back(clip), .volume = volume, .loop = loop};
  return voice;
}

void RecordedSound::SetPaused(Voice voice, bool paused) {
  // Without this check, `operator[]` would add an empty voice for one that has ended.
  if (IsActive(voice)) voices[voice].paused = paused;
}

void RecordedSound::SetVolume(Voice voice, float volume) {
  if (IsActive(voice)) voices[voice].volume = volume;
}

void RecordedSound::Poll(float seconds) {
  unchecked.CheckNext();
  if (suspended) return;
  for (auto& [voice, playing] : voices) {
    if (!playing.paused) playing.played += seconds;
  }
  std::erase_if(voices, [](const auto& entry) {
    // Two polls of 0.5 seconds end a clip that is not paused; a looping one stays until `Stop`.
    return !entry.second.loop && entry.second.played >= kClipSeconds;
  });
}

std::vector<RecordedSound::Playing> RecordedSound::Active() const {
  std::vector<Playing> active;
  active.reserve(voices.size());
  for (const auto& [voice, playing] : voices) active.push_back(playing);
  return active;
}

}  // namespace sous
