/*
 * Finds the clip for an effect and hands it to the effects player as a one-shot. Calls by kind go
 * through the tables that SetGameMusic fills and find nothing before it has run, while a call by
 * name searches the service's list directly. The other overloads of PlaySFX lead to the one that
 * takes a clip, which does nothing when there is no service.
 */
#include <algorithm>

#include "game/audio/audio_controller.h"

namespace sous {
namespace {

// A missing kind yields an empty clip, not an error.
template <class Kind, class Entry>
AudioClip ClipOf(const std::map<Kind, Entry>& table, Kind kind) {
  const auto found = table.find(kind);
  return found == table.end() ? AudioClip() : found->second.audioClip;
}

}  // namespace

void AudioController::PlayClick() {
  if (HasInstance()) PlaySFX(Instance()->clickClip);
}

void AudioController::PlaySFX(SFXAudioType kind) { PlaySFX(ClipOf(State().DictSFXAudio, kind)); }

void AudioController::PlaySFX(BoosterType booster) {
  switch (booster) {
    case BoosterType::Overheat: PlaySFX(SFXAudioType::BooterEffect_1); break;
    case BoosterType::GodSlice: PlaySFX(SFXAudioType::BooterEffect_2); break;
    case BoosterType::Frozen: PlaySFX(SFXAudioType::BooterEffect_3); break;
    case BoosterType::RandomBooster: break;
  }
}

void AudioController::PlaySFX(const AudioClip& clip) {
  if (const Ref<AudioPlay> player = sfxAudioPlay()) player->PlayOneShot(clip);
}

void AudioController::PlaySFX(std::string_view name) {
  if (!HasInstance()) return;
  const std::vector<SFXGameAudio>& list = Instance()->ListSFXAudio;
  // The first match in list order wins, whichever of the two names it matches by.
  const auto found = std::ranges::find_if(list, [name](const SFXGameAudio& entry) {
    return entry.audioName == name || EnumName(entry.sfxAudioType) == name;
  });
  if (found != list.end()) PlaySFX(found->audioClip);
}

void AudioController::PlayEffectSFX(SFXEffectType kind) {
  PlaySFX(ClipOf(State().DictSFXEffect, kind));
}

void AudioController::StopPlayFX() {
  if (const Ref<AudioPlay> player = sfxAudioPlay()) player->StopSound();
}

Ref<AudioPlay> AudioController::sfxAudioPlay() {
  return HasInstance() ? Instance()->SFXAudioPlay : nullptr;
}

}  // namespace sous
