/*
 * Loads the sound settings and builds the audio node with a child player each for music and
 * effects. The settings are only a carrier, whose lists are moved into the controller. The players
 * must be in place before the controller's Initialize runs, since ApplySettings uses them without
 * a check.
 */
#include "game/audio/audio_service.h"

#include <utility>

#include "engine/core/find.h"
#include "engine/core/json_asset.h"

namespace sous {
namespace {

struct AudioSettings {
  std::vector<SFXGameAudio> ListSFXAudio;
  std::vector<MusicGameAudio> ListMusicAudio;
  std::vector<SFXEffectAudio> ListSFXEffect;
  AudioClip clickClip;

  // A list that passes has at least one entry, so SetGameMusic finds both a menu and a game entry
  // in it.
  void Validate(const JsonReader& reader) const {
    const auto* menuMusic =
        FindFirst(ListMusicAudio, &MusicGameAudio::musicAudioType, MusicAudioType::MenuMusic);
    reader.Require(menuMusic != nullptr, "ListMusicAudio", "a MenuMusic entry is needed");
  }
};
BOOST_DESCRIBE_STRUCT(AudioSettings, (), (ListSFXAudio, ListMusicAudio, ListSFXEffect, clickClip))

AudioPlay& AddPlayer(Node& service, AudioType type, const char* mixerGroup) {
  auto& player = service.AddChild(EnumName(type)).Add<AudioPlay>();
  // Volume() chooses the stored setting by this type, whose default is SFX.
  player.audioType = type;
  player.getAudioSource().mixerGroup = mixerGroup;
  return player;
}

}  // namespace

AudioController& BuildAudioService(Node& scene) {
  auto settings = LoadJsonAsset<AudioSettings>("settings/audio.json");
  Node& node = scene.AddChild("AudioController");
  auto& service = node.Add<AudioController>();
  service.MusicAudioPlay = AddPlayer(node, AudioType::Music, AudioController::kMusicGroup);
  service.SFXAudioPlay = AddPlayer(node, AudioType::SFX, AudioController::kSoundGroup);
  service.ListSFXAudio = std::move(settings.ListSFXAudio);
  service.ListMusicAudio = std::move(settings.ListMusicAudio);
  service.ListSFXEffect = std::move(settings.ListSFXEffect);
  service.clickClip = settings.clickClip;
  return service;
}

}  // namespace sous
