/*
 * Describes the entries of the sound lists as a common base with three concrete kinds, one per
 * list. Each kind overrides the getters that fit it, and the others fall through to a throw. The
 * Boost descriptions list the fields by name, and the derived ones name GameAudioClip as their
 * base, so the common fields are described once.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/scene/audio_source.h"
#include "game/audio/audio_enums.h"

namespace sous {

/// An entry of the sound lists. Asking it for a kind that it does not have is a `std::logic_error`.
struct GameAudioClip {
  virtual ~GameAudioClip() = default;

  virtual AudioType GetAudioType() const = 0;
  virtual SFXAudioType GetSFXType() const { NotImplemented(); }
  virtual SFXEffectType GetSFXEffectType() const { NotImplemented(); }
  virtual MusicAudioType GetMusicAudioType() const { NotImplemented(); }

  // Not virtual: the three kinds share this one check of the clip.
  void Validate(const JsonReader& reader) const;

  std::string audioName;
  AudioClip audioClip;
  bool isLoop = false;

 private:
  // The attribute lets the getters above end without a return value.
  [[noreturn]] void NotImplemented() const;
};
BOOST_DESCRIBE_STRUCT(GameAudioClip, (), (audioName, audioClip, isLoop))

struct SFXGameAudio : GameAudioClip {
  AudioType GetAudioType() const override { return audioType; }
  SFXAudioType GetSFXType() const override { return sfxAudioType; }

  AudioType audioType = AudioType::SFX;
  SFXAudioType sfxAudioType = SFXAudioType::Click;
};
BOOST_DESCRIBE_STRUCT(SFXGameAudio, (GameAudioClip), (audioType, sfxAudioType))

struct MusicGameAudio : GameAudioClip {
  AudioType GetAudioType() const override { return audioType; }
  MusicAudioType GetMusicAudioType() const override { return musicAudioType; }

  // A constant and not a described field, so an entry of the music list cannot be given another
  // type.
  static constexpr AudioType audioType = AudioType::Music;
  MusicAudioType musicAudioType = MusicAudioType::MenuMusic;
  BGMType bgmType = BGMType::Menu;
};
BOOST_DESCRIBE_STRUCT(MusicGameAudio, (GameAudioClip), (musicAudioType, bgmType))

struct SFXEffectAudio : GameAudioClip {
  AudioType GetAudioType() const override { return audioType; }
  SFXEffectType GetSFXEffectType() const override { return EffectType; }

  AudioType audioType = AudioType::SFX;
  SFXEffectType EffectType = SFXEffectType::EatEffect;
};
BOOST_DESCRIBE_STRUCT(SFXEffectAudio, (GameAudioClip), (audioType, EffectType))

}  // namespace sous
