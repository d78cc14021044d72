#pragma once

#include <map>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "engine/device/device.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/unchecked_clips.h"
#include "platform/owned.h"
#include "platform/sdl.h"

namespace sous {

/// Sound through SDL_mixer. Short clips are decoded once and kept. A long one is streamed, and
/// takes the place of the long one before it. Without a sound device all goes on in silence.
class MixerSound final : public Sound, public Polled {
 public:
  MixerSound(const AssetLibrary& assets, LogSink& log);
  ~MixerSound() override;

  bool HasClip(std::string_view clip) const override { return assets.HasClip(clip); }
  /// Throws `FatalError` when the file is broken.
  Voice Play(std::string_view clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsActive(Voice voice) const override { return ChannelOf(voice).has_value(); }
  void SetSuspended(bool suspend) override;
  /// Checks every clip of the sound folder, one a frame after the first, and decodes it or opens
  /// it when it is streamed. Throws `FatalError` on one that it cannot.
  void Poll(float seconds) override;

 private:
  struct Playing {
    Voice voice;
    bool paused = false;
  };

  bool Open(int bufferSamples);
  Owned<Mix_Music, Mix_FreeMusic> Streamed(std::string_view clip) const;
  /// None for a clip that is to be streamed.
  Mix_Chunk* Decoded(std::string_view clip);
  std::optional<int> ChannelOf(Voice voice) const;
  void ApplyPause(int channel);

  const AssetLibrary& assets;
  UncheckedClips unchecked{assets};
  std::optional<SdlSubsystem> audio;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> chunks;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  /// What each of the mixer's channels, and the stream, was last given.
  std::map<int, Playing> channels;
  std::uint64_t voiceCount = 0;
  bool suspended = false;
};

}  // namespace sous
